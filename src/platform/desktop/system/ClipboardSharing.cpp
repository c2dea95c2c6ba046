/*
 * Shares a picture by putting it on the clipboard with its message, as two formats of one entry;
 * the caption is unused.
 */
#include "platform/desktop/system/ClipboardSharing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace ovra {

Sharing::Outcome ClipboardSharing::ShareImage(const QString& path, const QString& message, const QString& /*caption*/) {
    const QImage picture(path, "JPEG");
    if (picture.isNull()) {
        return Outcome::Failed;
    }
    auto content = std::make_unique<QMimeData>();
    content->setImageData(picture);
    content->setText(message);
    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(content.release());
    return Outcome::CopiedToClipboard;
}

}  // namespace ovra
