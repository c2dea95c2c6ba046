/*
 * Drives the print dialog from choosing a layout to opening the finished PDF. The layout setters
 * change only `layout_` and emit `layoutChanged`, on which the sample page and the page count are
 * read anew. `Generate` hands the entries and layout to a `PdfExport`, which keeps its own copies,
 * and its `finished` signal leads to `Finish`. A non-null `export_` is what marks a running
 * export.
 */
#include "imaging/print/GridToPDF.h"

#include <QDir>

#include "framework/system/AndroidJavaUti.h"
#include "framework/text/TextFormat.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/Information.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {

GridToPDF::GridToPDF() {
    connect(View_LeftMenu::Instance(), &View_LeftMenu::wentHome, this, &GridToPDF::Close);
}

void GridToPDF::Open(const InitEntries& entries, const QString& title) {
    if (entries.isEmpty()) {
        Information::Create(Lang::Get("attention"), Lang::Get("noElements"));
        return;
    }
    initList_ = entries;
    title_ = title;
    // The entries and title are set before this, since the `layoutChanged` it emits announces them
    // too. Each opening starts horizontal, whereas columns and rows stay as they were.
    SetHorizontal(true);
    SetFile({});
    dialog_ = Stage::Show(Layer::Popup, "Ovra/Imaging/print/PrintDialog.qml", {{"dialog", QVariant::fromValue(this)}});
    View_LeftMenu::Instance()->SetReturnMethod(WhileAlive(this, [this] { Close(); }), this);
}

void GridToPDF::Close() {
    dialog_.Reset();
    initList_.clear();
    View_LeftMenu::Instance()->ReleaseReturnMethod(this);
}

void GridToPDF::SetCols(int cols) {
    // At least 1, because the page count divides by columns times rows.
    layout_.cols = std::clamp(cols, 1, PrintLayout::kMostCellsInLine);
    emit layoutChanged();
}

void GridToPDF::SetRows(int rows) {
    layout_.rows = std::clamp(rows, 1, PrintLayout::kMostCellsInLine);
    emit layoutChanged();
}

void GridToPDF::SetHorizontal(bool horizontal) {
    layout_.horizontal = horizontal;
    emit layoutChanged();
}

void GridToPDF::Generate() {
    if (IsGenerating() || initList_.isEmpty()) {
        return;
    }
    // `export_` is set before `SetFile` emits, so `generating` already reads true. Both
    // connections precede `Start`, which emits `preparing` for page 1 before it returns.
    export_ = new PdfExport(initList_, layout_, this);
    connect(export_, &PdfExport::preparing, this, [this](int page, int pages) {
        progress_ = QString("%1/%2").arg(page).arg(pages);
        emit stateChanged();
    });
    connect(export_, &PdfExport::finished, this, &GridToPDF::Finish);
    SetFile({});
    export_->Start();
}

void GridToPDF::OpenPDF() {
    if (!QFile::exists(file_)) {
        SetFile({});
        Information::Create(Lang::Get("error"), Lang::Get("fileLoad_failed"), {}, InfoType::Error);
    } else if (!AndroidJavaUti::URL::Open(file_)) {
        const QString pattern = TextTranslationModule::GetWord(
            "Nie znaleziono programu, który otwiera pliki PDF. Plik jest zapisany tutaj:\n{0}"_pl);
        Information::Create(Lang::Get("information"), Fill(pattern, {QDir::toNativeSeparators(file_)}));
    }
}

QString GridToPDF::SavedText() const {
    return file_.isEmpty() ? QString() : Fill(Lang::Get("fileSaved"), {file_});
}

void GridToPDF::Finish(const QString& path, bool told) {
    // The pointer is cleared first so that the signal from `SetFile` shows the export as over;
    // deletion is put off because the export is still emitting `finished`.
    std::exchange(export_, nullptr)->deleteLater();
    SetFile(path);
    if (path.isEmpty() && !told) {
        Information::Create(Lang::Get("alert_warning"), Lang::Get("fileCreate_failed"));
    }
}

void GridToPDF::SetFile(const QString& path) {
    file_ = path;
    emit stateChanged();
}

}  // namespace ovra
