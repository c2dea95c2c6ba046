#pragma once

#include <cstdint>

// The few functions of libharu that the PDF writer uses, declared here for its interface of version 2.3
// (libhpdf-2.3.0.so).
namespace ovra {

/// libharu's handles, which only it looks into.
struct PdfDocumentRecord;
struct PdfObjectRecord;

struct PdfFunctions {
    using Document = PdfDocumentRecord*;
    /// A page or a picture.
    using Object = PdfObjectRecord*;
    using Status = unsigned long;
    using ErrorHandler = void (*)(Status error, Status detail, void* data);

    static constexpr Status kOk = 0;
    static constexpr int kInfoAuthor = 2;
    static constexpr int kInfoTitle = 5;

    Document (*New)(ErrorHandler handler, void* data);
    void (*Free)(Document document);
    Status (*GetError)(Document document);
    Status (*UseUTFEncodings)(Document document);
    Status (*SetCurrentEncoder)(Document document, const char* name);
    Status (*SetInfoAttr)(Document document, int type, const char* value);
    Object (*AddPage)(Document document);
    Object (*LoadJpegImageFromMem)(Document document, const unsigned char* bytes, unsigned int size);
    Status (*PageSetWidth)(Object page, float width);
    Status (*PageSetHeight)(Object page, float height);
    Status (*PageDrawImage)(Object page, Object image, float x, float y, float width, float height);
    Status (*SaveToStream)(Document document);
    std::uint32_t (*GetStreamSize)(Document document);
    Status (*ReadFromStream)(Document document, unsigned char* bytes, std::uint32_t* size);
};

/// libharu, loaded at the first call from any thread; null when it or one of its functions is missing.
[[nodiscard]] const PdfFunctions* PdfLibrary();

}  // namespace ovra
