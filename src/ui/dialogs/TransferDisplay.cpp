/*
 * Both items are made in the initialiser list, the overlay first as it is declared first, and each
 * gets the singleton it displays as a QObject pointer property.
 */
#include "ui/dialogs/TransferDisplay.h"

#include "framework/net/TransferStatus.h"

namespace ovra {

TransferDisplay::TransferDisplay(QQuickItem* statusArea)
    : overlay_(Stage::Show(Layer::Busy, "Ovra/Ui/dialogs/ProgressOverlay.qml",
                           {{"progress", QVariant::fromValue<QObject*>(SynchLoaderCtrl::Instance())}})),
      indicator_(Stage::Create(statusArea, "Ovra/Ui/dialogs/TransferIndicator.qml",
                               {{"status", QVariant::fromValue<QObject*>(DownloadUploadStatus::Instance())}})) {}

}  // namespace ovra
