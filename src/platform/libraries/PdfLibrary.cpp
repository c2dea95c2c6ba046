/*
 * Loads libharu on first use and keeps its functions in one table for the life of the process.
 * `LoadTable` opens the library and has `ResolvePdf` fill the table, and callers get a pointer to
 * it or null.
 */
#include "platform/libraries/PdfLibrary.h"

#include <array>

#include "platform/libraries/SharedLibrary.h"

namespace ovra {
namespace {

constexpr std::array kNames{"libhpdf-2.3.0.so"};

// A new function needs both a field in `PdfFunctions` and a line here, since a field without one
// stays null in a table that passes as complete.
bool ResolvePdf(SharedLibrary& library, PdfFunctions& pdf) {
    return library.Resolve(pdf.New, "HPDF_New") && library.Resolve(pdf.Free, "HPDF_Free") &&
           library.Resolve(pdf.GetError, "HPDF_GetError") &&
           library.Resolve(pdf.UseUTFEncodings, "HPDF_UseUTFEncodings") &&
           library.Resolve(pdf.SetCurrentEncoder, "HPDF_SetCurrentEncoder") &&
           library.Resolve(pdf.SetInfoAttr, "HPDF_SetInfoAttr") && library.Resolve(pdf.AddPage, "HPDF_AddPage") &&
           library.Resolve(pdf.LoadJpegImageFromMem, "HPDF_LoadJpegImageFromMem") &&
           library.Resolve(pdf.PageSetWidth, "HPDF_Page_SetWidth") &&
           library.Resolve(pdf.PageSetHeight, "HPDF_Page_SetHeight") &&
           library.Resolve(pdf.PageDrawImage, "HPDF_Page_DrawImage") &&
           library.Resolve(pdf.SaveToStream, "HPDF_SaveToStream") &&
           library.Resolve(pdf.GetStreamSize, "HPDF_GetStreamSize") &&
           library.Resolve(pdf.ReadFromStream, "HPDF_ReadFromStream");
}

}  // namespace

const PdfFunctions* PdfLibrary() {
    // The static is set once, even when several threads call at the same time.
    static const std::optional<PdfFunctions> pdf = LoadTable<PdfFunctions>(kNames, ResolvePdf);
    return pdf ? &*pdf : nullptr;
}

}  // namespace ovra
