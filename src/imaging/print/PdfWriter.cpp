#include "imaging/print/PdfWriter.h"

#include <memory>

#include <QBuffer>

#include <hpdf.h>

namespace ovra {
namespace {

constexpr int kJpegQuality = 100;

bool AddPage(HPDF_Doc document, const PdfPage& content) {
    HPDF_Page page = HPDF_AddPage(document);
    HPDF_Image picture = HPDF_LoadJpegImageFromMem(document, reinterpret_cast<const HPDF_BYTE*>(content.jpeg.data()),
                                                   static_cast<HPDF_UINT>(content.jpeg.size()));
    const auto width = static_cast<HPDF_REAL>(content.size.width());
    const auto height = static_cast<HPDF_REAL>(content.size.height());
    return page && picture && HPDF_Page_SetWidth(page, width) == HPDF_OK &&
           HPDF_Page_SetHeight(page, height) == HPDF_OK &&
           HPDF_Page_DrawImage(page, picture, 0, 0, width, height) == HPDF_OK;
}

bool Describe(HPDF_Doc document, const QString& title) {
    // A local date may be written in any script.
    return HPDF_UseUTFEncodings(document) == HPDF_OK && HPDF_SetCurrentEncoder(document, "UTF-8") == HPDF_OK &&
           HPDF_SetInfoAttr(document, HPDF_INFO_TITLE, title.toUtf8().constData()) == HPDF_OK &&
           HPDF_SetInfoAttr(document, HPDF_INFO_AUTHOR, "Me") == HPDF_OK;
}

/// Empty on failure.
QByteArray BytesOf(HPDF_Doc document) {
    if (HPDF_SaveToStream(document) != HPDF_OK) {
        return {};
    }
    HPDF_UINT32 size = HPDF_GetStreamSize(document);
    QByteArray bytes(size, '\0');
    // Its status is "end of stream" after a whole read too, so the count tells.
    HPDF_ReadFromStream(document, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    return size == bytes.size() ? bytes : QByteArray();
}

}  // namespace

PdfPage PdfPage::From(const QImage& picture) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return {picture.size(), picture.save(&buffer, "JPEG", kJpegQuality) ? buffer.data() : QByteArray()};
}

WriteResult WritePdf(const QString& path, const QString& title, const QList<PdfPage>& pages) {
    const std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> owned(HPDF_New(nullptr, nullptr),
                                                                                       &HPDF_Free);
    HPDF_Doc document = owned.get();
    const auto add = [document](const PdfPage& page) { return !page.jpeg.isEmpty() && AddPage(document, page); };
    const bool composed = document && Describe(document, title) && std::ranges::all_of(pages, add);
    const QByteArray bytes = composed ? BytesOf(document) : QByteArray();
    if (bytes.isEmpty()) {
        return {QString("Cannot compose the PDF document (0x%1)").arg(HPDF_GetError(document), 0, 16)};
    }
    return WriteAtomically(path, bytes);
}

}  // namespace ovra
