#pragma once

#include <QImage>
#include <QList>

#include "platform/AtomicFile.h"

// A PDF document made of pictures. Safe on any thread.
namespace ovra {

/// A page that is one picture, a unit to the pixel.
struct PdfPage {
    /// Without a JPEG when the picture is null.
    [[nodiscard]] static PdfPage From(const QImage& picture);

    QSize size;
    QByteArray jpeg;
};

[[nodiscard]] WriteResult WritePdf(const QString& path, const QString& title, const QList<PdfPage>& pages);

}  // namespace ovra
