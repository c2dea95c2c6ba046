#pragma once

#include "imaging/print/PdfExport.h"
#include "ui/controls/Stage.h"
#include "ui/grid/GridContainer.h"

namespace ovra {

/// The dialog that prints a grid's entries to a PDF file. It keeps its columns and rows between openings.
class GridToPDF : public QObject, public GridPrinter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(QString title MEMBER title_ NOTIFY layoutChanged)
    Q_PROPERTY(QVariantMap samplePage READ SamplePage NOTIFY layoutChanged)
    Q_PROPERTY(bool horizontal READ IsHorizontal NOTIFY layoutChanged)
    Q_PROPERTY(int elements READ Elements NOTIFY layoutChanged)
    Q_PROPERTY(int pages READ Pages NOTIFY layoutChanged)
    Q_PROPERTY(int mostCellsInLine READ MostCellsInLine CONSTANT)
    Q_PROPERTY(bool generating READ IsGenerating NOTIFY stateChanged)
    /// The page being prepared, as "1/3".
    Q_PROPERTY(QString progress MEMBER progress_ NOTIFY stateChanged)
    /// Empty while there is no file to open.
    Q_PROPERTY(QString savedText READ SavedText NOTIFY stateChanged)

public:
    GridToPDF();

    void Open(const InitEntries& entries, const QString& title) override;
    /// An export that is running goes on.
    Q_INVOKABLE void Close();

    Q_INVOKABLE void SetCols(int cols);
    Q_INVOKABLE void SetRows(int rows);
    Q_INVOKABLE void SetHorizontal(bool horizontal);

    /// Ignored while an export is running.
    Q_INVOKABLE void Generate();
    Q_INVOKABLE void OpenPDF();

    [[nodiscard]] bool IsGenerating() const { return export_ != nullptr; }

signals:
    void layoutChanged();
    void stateChanged();

private:
    [[nodiscard]] QVariantMap SamplePage() const { return PrintedPage(initList_, layout_, 0); }
    [[nodiscard]] bool IsHorizontal() const { return layout_.horizontal; }
    [[nodiscard]] int Elements() const { return static_cast<int>(initList_.size()); }
    [[nodiscard]] int Pages() const { return layout_.Pages(initList_.size()); }
    [[nodiscard]] static int MostCellsInLine() { return PrintLayout::kMostCellsInLine; }
    [[nodiscard]] QString SavedText() const;
    void Finish(const QString& path, bool told);
    void SetFile(const QString& path);

    InitEntries initList_;
    QString title_;
    PrintLayout layout_;
    /// A child, while it runs.
    PdfExport* export_ = nullptr;
    QString progress_;
    QString file_;
    StageItem dialog_;
};

}  // namespace ovra
