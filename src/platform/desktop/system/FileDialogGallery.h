#pragma once

#include <QPointer>

#include "platform/system/Gallery.h"

class QFileDialog;

namespace ovra {

/// Picks pictures in the desktop's file dialog. The app goes on running while it is open.
class FileDialogGallery : public Gallery {
public:
    ~FileDialogGallery() override;

    void Pick(Choice choice, Picked picked) override;

private:
    QPointer<QFileDialog> dialog_;
    /// Where the last picture came from.
    QString folder_;
};

}  // namespace ovra
