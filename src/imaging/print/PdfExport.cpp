/*
 * Turns entries into a PDF one page at a time: `RenderPage` has a page drawn, a job encodes it,
 * and `PageReady` stores the result and either starts the next page or calls `CreatePDF`. The
 * length of `pages_` is the only page counter, so two pages must not be under way at once. The run
 * ends with `finished`, whether or not a file was written.
 */
#include "imaging/print/PdfExport.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>

#include "framework/files/IO.h"
#include "framework/scene/Async.h"
#include "framework/system/AndroidJavaUti.h"
#include "platform/Log.h"
#include "platform/Profile.h"
#include "ui/grid/CellLook.h"
#include "ui/offscreen/RenderCanvas.h"

namespace ovra {

QVariantMap PrintedPage(const InitEntries& entries, const PrintLayout& layout, int page) {
    QVariantList cells;
    // `mid` stops at the end of the list, so the last page may be short: with 60 entries at 5 by
    // 5, page 2 starts at 50 and gets 10.
    for (const EntryPtr& entry : entries.mid(qsizetype{page} * layout.PerPage(), layout.PerPage())) {
        cells.append(QVariant::fromValue(entry));
    }
    return {{"entries", cells},
            {"cols", layout.cols},
            {"rows", layout.rows},
            {"width", layout.PageSize().width()},
            {"height", layout.PageSize().height()},
            {"level", PixelsOf(layout.Level())}};
}

void PdfExport::Start() {
    Log::Info("min: " + QString::number(layout_.ShorterCellSide()));
    Log::Info("PRINTED SIZE: _" + QString::number(PixelsOf(layout_.Level())));
    RenderPage();
}

void PdfExport::RenderPage() {
    const auto page = static_cast<int>(pages_.size());
    emit preparing(page + 1, layout_.Pages(entries_.size()));
    // The job holds the picture by value and leaves this object's members alone; `pages_` is
    // touched only when its result comes back.
    const auto encode = [this](const QImage& picture) {
        Async::OperationToDo(
            this, [picture] { return PdfPage::From(picture); }, [this](PdfPage made) { PageReady(std::move(made)); });
    };
    RenderCanvas::Render(this, "Ovra/Imaging/print/PrintedPage.qml", {{"page", PrintedPage(entries_, layout_, page)}},
                         {.height = PrintLayout::kPixels}, encode);
}

void PdfExport::PageReady(PdfPage page) {
    pages_.append(std::move(page));
    if (pages_.size() < layout_.Pages(entries_.size())) {
        RenderPage();
    } else {
        CreatePDF();
    }
}

void PdfExport::CreatePDF() {
    const QDateTime now = QDateTime::currentDateTime();
    const QString name = "ovraPDF-" + now.toString("dd-MM-yyyy--HH-mm-ss-zzz") + ".pdf";
    const QString path = QDir(AndroidJavaUti::Storage()).filePath("OVRA_PDF/" + name);
    const QString title = "Ovra " + QLocale().toString(now, QLocale::ShortFormat);
    // A job that throws gives no result, which must not pass for a success.
    const auto write = [path, title, pages = pages_] { return std::optional(WritePdf(path, title, pages)); };
    Async::OperationToDo(this, write, [this, path](const std::optional<WriteResult>& result) {
        // Three outcomes: a written file gives its path; a failed write is reported here and gives
        // an empty path with `told` true; a job without a result gives `told` false, which leaves
        // the message to the receiver.
        const bool written = result && *result;
        if (written) {
            Profile::MakeShareable(path, AndroidJavaUti::Storage());
        }
        if (result && !written) {
            IO::Report(*result);
        }
        emit finished(written ? path : QString(), result.has_value());
    });
}

}  // namespace ovra
