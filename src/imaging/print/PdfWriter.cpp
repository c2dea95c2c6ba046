/*
 * Builds a PDF in memory through a table of library functions and goes to the disk only once the
 * document is whole. `PdfPage::From` makes the JPEGs beforehand; `WritePdf` then creates the
 * document, describes it, adds the pages in list order and passes the bytes to `WriteAtomically`.
 * A failure while composing gives an error result and no write is attempted.
 */
#include "imaging/print/PdfWriter.h"

#include <memory>

#include <QBuffer>

#include "platform/libraries/PdfLibrary.h"

namespace ovra {
namespace {

constexpr int kJpegQuality = 100;

using Document = PdfFunctions::Document;

bool AddPage(const PdfFunctions& pdf, Document document, const PdfPage& content) {
    PdfFunctions::Object page = pdf.AddPage(document);
    PdfFunctions::Object picture =
        pdf.LoadJpegImageFromMem(document, reinterpret_cast<const unsigned char*>(content.jpeg.data()),
                                 static_cast<unsigned int>(content.jpeg.size()));
    const auto width = static_cast<float>(content.size.width());
    const auto height = static_cast<float>(content.size.height());
    // The page and picture are tested here, before their first use. Both belong to the document
    // and are freed with it.
    return page && picture && pdf.PageSetWidth(page, width) == PdfFunctions::kOk &&
           pdf.PageSetHeight(page, height) == PdfFunctions::kOk &&
           pdf.PageDrawImage(page, picture, 0, 0, width, height) == PdfFunctions::kOk;
}

// The UTF encodings must be enabled before "UTF-8" can be chosen as the encoder, and the encoder
// must be set before the title is given in UTF-8.
bool Describe(const PdfFunctions& pdf, Document document, const QString& title) {
    // A local date may be written in any script.
    return pdf.UseUTFEncodings(document) == PdfFunctions::kOk &&
           pdf.SetCurrentEncoder(document, "UTF-8") == PdfFunctions::kOk &&
           pdf.SetInfoAttr(document, PdfFunctions::kInfoTitle, title.toUtf8().constData()) == PdfFunctions::kOk &&
           pdf.SetInfoAttr(document, PdfFunctions::kInfoAuthor, "Me") == PdfFunctions::kOk;
}

/// Empty on failure.
QByteArray BytesOf(const PdfFunctions& pdf, Document document) {
    if (pdf.SaveToStream(document) != PdfFunctions::kOk) {
        return {};
    }
    // `size` goes in as the room in the buffer and comes back as the count read; a short read
    // gives an empty array.
    std::uint32_t size = pdf.GetStreamSize(document);
    QByteArray bytes(size, '\0');
    // Its status is "end of stream" after a whole read too, so the count tells.
    pdf.ReadFromStream(document, reinterpret_cast<unsigned char*>(bytes.data()), &size);
    return size == bytes.size() ? bytes : QByteArray();
}

}  // namespace

PdfPage PdfPage::From(const QImage& picture) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return {picture.size(), picture.save(&buffer, "JPEG", kJpegQuality) ? buffer.data() : QByteArray()};
}

WriteResult WritePdf(const QString& path, const QString& title, const QList<PdfPage>& pages) {
    const PdfFunctions* pdf = PdfLibrary();
    if (pdf == nullptr) {
        return {"Cannot compose the PDF document: the PDF library is missing"};
    }
    // Frees the document on every return from here on, and with it the pages and pictures; a null
    // document is not passed to `Free`.
    const std::unique_ptr<std::remove_pointer_t<Document>, decltype(pdf->Free)> owned(pdf->New(nullptr, nullptr),
                                                                                      pdf->Free);
    Document document = owned.get();
    // A page without a JPEG fails the whole document, so a PDF is not written with a page left
    // out.
    const auto add = [&](const PdfPage& page) { return !page.jpeg.isEmpty() && AddPage(*pdf, document, page); };
    const bool composed = document && Describe(*pdf, document, title) && std::ranges::all_of(pages, add);
    const QByteArray bytes = composed ? BytesOf(*pdf, document) : QByteArray();
    if (bytes.isEmpty()) {
        return {QString("Cannot compose the PDF document (0x%1)").arg(pdf->GetError(document), 0, 16)};
    }
    return WriteAtomically(path, bytes);
}

}  // namespace ovra
