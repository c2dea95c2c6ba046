#pragma once

#include <QObject>
#include <QVariantMap>

#include "imaging/print/PdfWriter.h"
#include "imaging/print/PrintLayout.h"
#include "settings/records/IInitData.h"

namespace ovra {

/// What PrintedPage.qml needs to draw one page of the entries, counted from 0.
[[nodiscard]] QVariantMap PrintedPage(const InitEntries& entries, const PrintLayout& layout, int page);

/// One export. It draws a page at a time and keeps only its JPEG, so that a long board does not fill the memory.
class PdfExport : public QObject {
    Q_OBJECT

public:
    PdfExport(InitEntries entries, const PrintLayout& layout, QObject* parent)
        : QObject(parent), entries_(std::move(entries)), layout_(layout) {}

    void Start();

signals:
    /// Counted from 1.
    void preparing(int page, int pages);
    /// The path is empty when no file could be written. `told` says whether the user has been told why.
    void finished(const QString& path, bool told);

private:
    void RenderPage();
    void PageReady(PdfPage page);
    void CreatePDF();

    InitEntries entries_;
    PrintLayout layout_;
    QList<PdfPage> pages_;
};

}  // namespace ovra
