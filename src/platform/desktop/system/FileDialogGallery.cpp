#include "platform/desktop/system/FileDialogGallery.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QImageReader>
#include <QStandardPaths>
#include <QWindow>

namespace ovra {
namespace {

/// Cameras write their extensions in capitals.
QString PictureFilter() {
    QStringList patterns;
    for (const QString extension : {"png", "jpg", "jpeg", "gif", "bmp", "webp"}) {
        if (QImageReader::supportedImageFormats().contains(extension.toLatin1())) {
            patterns << "*." + extension << "*." + extension.toUpper();
        }
    }
    return patterns.join(' ');
}

}  // namespace

FileDialogGallery::~FileDialogGallery() {
    delete dialog_;
}

void FileDialogGallery::Pick(Choice choice, Picked picked) {
    if (dialog_ && dialog_->isVisible()) {
        picked({});
        return;
    }
    if (folder_.isEmpty()) {
        folder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    }

    auto* dialog = new QFileDialog(nullptr, QGuiApplication::applicationName(), folder_, PictureFilter());
    dialog_ = dialog;
    dialog->setFileMode(choice == Choice::One ? QFileDialog::ExistingFile : QFileDialog::ExistingFiles);
    dialog->setOption(QFileDialog::ReadOnly);
    dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QDialog::finished, dialog, [this, dialog, picked = std::move(picked)](int result) {
        dialog->deleteLater();
        const QStringList paths = result == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
        if (!paths.isEmpty()) {
            folder_ = QFileInfo(paths.first()).absolutePath();
        }
        picked(paths);
    });

    // Or it would open behind a full-screen app. Asking for the id makes its window.
    dialog->winId();
    dialog->windowHandle()->setTransientParent(QGuiApplication::focusWindow());
    dialog->show();
}

}  // namespace ovra
