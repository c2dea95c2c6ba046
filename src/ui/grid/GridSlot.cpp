/*
 * Shows one entry of a grid in a cell made from the grid's template. Once its properties are set,
 * the slot registers with its container and refills whenever the layout or its own place changes.
 * Filling looks the entry up anew, makes a cell if the template calls for it, and hides the cell
 * when there is nothing to show. The cell's clicks, holds and drags are passed on as signals or
 * callbacks of the container.
 */
#include "ui/grid/GridSlot.h"

#include "data/images/ImageUtility.h"
#include "platform/Log.h"
#include "platform/Shielded.h"
#include "ui/dragging/ElementReplacement.h"

namespace ovra {

GridSlot::~GridSlot() {
    if (container_) {
        container_->slots_.removeOne(this);
    }
}

void GridSlot::componentComplete() {
    QQuickItem::componentComplete();
    // The container has to be set by now: without it the slot neither registers nor connects, and
    // stays empty.
    if (!container_) {
        return;
    }
    container_->slots_.append(this);
    connect(container_->Layout(), &GridLayout::changed, this, &GridSlot::Fill);
    connect(container_->Layout(), &GridLayout::pitchChanged, this, &GridSlot::FitCell);
    connect(this, &GridSlot::placeChanged, this, &GridSlot::Fill);
    Fill();
}

void GridSlot::Fill() {
    if (!container_) {
        return;
    }
    const EntryPtr entry = container_->InitList().value(container_->Layout()->EntryAt(index_));
    const CellTemplate& kind = container_->Setup().cellTemplate;
    // An empty place keeps the cell it has, and a new one is made only when the grid's template
    // differs from the last one used.
    if (entry && kind.qml != qml_) {
        MakeCell(kind.qml);
    }
    if (GridElement* cell = Cell()) {
        RunShielded([&] { cell->Init(entry, kind); });
        // The entry being dragged is hidden in its place until the grid refreshes at the end of
        // the drag.
        cell->setVisible(entry && !cell->Look().blank && entry != container_->protected_);
    }
}

void GridSlot::MakeCell(const QString& qml) {
    // Noted before the cell is made, so a template that fails is logged once and not tried again
    // at each fill.
    qml_ = qml;
    cell_ = Stage::Create(this, qml);
    GridElement* cell = Cell();
    if (!cell) {
        Log::Error(QString("%1 is no cell template.").arg(qml));
        return;
    }
    // The cells are what a grid's screen is for, so a switch comes to them before the screen's other controls.
    cell->SetScanOrder(Selectable::ScanContent);
    // The grid is the context of these connections, so they end with it and the plain pointer is
    // not used after its life. The cell is the sender, which covers the other pointer.
    GridContainer* grid = container_;
    connect(cell, &GridElement::activated, grid, [grid, cell] {
        // A copy, since the callback may set the grid up anew.
        if (const auto onClick = grid->Setup().onClick; onClick && cell->Entry()) {
            RunShielded([&] { onClick(*cell); });
        }
    });
    connect(cell, &GridElement::longPressed, grid, [grid, cell] {
        if (cell->Entry()) {
            emit grid->cellHeld(cell);
        }
    });
    connect(cell, &GridElement::checkmarkClicked, grid,
            [grid, cell] { RunShielded([&] { emit grid->checkmarkClicked(cell); }); });
    FollowDrags(*cell);
    FitCell();
}

void GridSlot::FitCell() {
    GridElement* cell = Cell();
    if (!cell || !Stage::Instance()) {
        return;
    }
    const int gap = container_->Layout()->Spacing();
    // Half the gap goes on each side: a pitch of 200 by 150 with a gap of 10 gives a cell of 190
    // by 140 at (5, 5).
    const QSize size = container_->Layout()->Pitch() - QSize(gap, gap);
    cell->setPosition(QPoint(gap / 2, gap / 2));
    // A gap wider than the pitch would give a negative size, so it stops at 0.
    cell->setSize(size.expandedTo({0, 0}));
    cell->SetImageSize(PixelsOf(ImageUtility::SizeForCell(size.height(), Stage::Instance()->Window().height())));
}

void GridSlot::FollowDrags(GridElement& cell) {
    const auto* driver = cell.findChild<ElementReplacement*>();
    if (!driver) {
        return;
    }
    GridContainer* grid = container_;
    connect(driver, &ElementReplacement::dropped, grid, [grid, &cell](const QVariant& dragged) {
        // The target entry is read when the drop happens, since the cell may have been refilled
        // after this connection was made.
        emit grid->dropped(dragged.value<EntryPtr>(), EntryPtr(cell.Entry()));
    });
    // The drag is followed to its end by the grid, because by then this cell may show another page or be gone.
    connect(driver, &ElementReplacement::started, grid, [grid](const Drag* drag) {
        const auto entry = drag->Payload().value<EntryPtr>();
        connect(drag, &Drag::lifted, grid, [grid, entry] { grid->ProtectElement(entry); });
        connect(drag, &Drag::finished, grid, [grid] {
            grid->Refresh();
            emit grid->dragEnded();
        });
        // Comes after the connections above, so whatever listeners do with the drag, the grid
        // already follows it.
        emit grid->dragStarted(entry);
    });
}

}  // namespace ovra
