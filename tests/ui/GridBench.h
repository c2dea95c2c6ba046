/*
 * Gives grid tests a GridContainer filled with numbered entries and shown at a fixed place above
 * the shell. Build adds the container and its view to the scene, so `grid` and `view` are null
 * before it has run. A test makes a setup with Numbered, passes it to Show, and then asks
 * Reachable or CentreOf what lies where on the screen.
 */
#pragma once

#include "support/ui/ShellBench.h"
#include "ui/grid/GCScrollHelper.h"
#include "ui/grid/GridContainer.h"

namespace ovra::test {

/// An entry without a symbol, named "e" and its id.
class NumberedEntry : public IInitData {
public:
    explicit NumberedEntry(int id) : id_(id) {}

    [[nodiscard]] InitEntries GetChildrenInits(bool /*onlyVisible*/) const override { return {}; }
    [[nodiscard]] int GetID() const override { return id_; }
    [[nodiscard]] QString GetName() const override { return QString("e%1").arg(id_); }

private:
    int id_;
};

/// A grid of 1000 x 800, which gives five columns four rows. Every folder holds the entries 1 to `count`.
class GridBench : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<GCScrollHelper>();
        grid = &built.Add<GridContainer>();
        // The scene holds the view, so it stays shown without the test keeping it; `view` only
        // points to it.
        view = &built.Add<StageItem>(ShowGrid(*grid, {0, 0, 1000, 800}));
    }

    // Uses nothing of the fixture, so a test can show another container, or the same one
    // elsewhere.
    static StageItem ShowGrid(GridContainer& container, QRect place) {
        return Stage::Show(Layer::Popup, "Ovra/Ui/grid/SymbolGrid.qml",
                           {{"container", QVariant::fromValue(&container)},
                            {"x", place.x()},
                            {"y", place.y()},
                            {"width", place.width()},
                            {"height", place.height()}});
    }

    /// A tap enters the entry as a folder.
    GridSetup Numbered(PaginationStyle style) {
        // `count` is read when the grid asks for entries, not when the setup is made, so a change
        // takes effect at the next filling.
        const auto generator = [this](int /*folder*/) {
            InitEntries entries;
            for (int id = 1; id <= count; ++id) {
                entries.append(std::make_shared<NumberedEntry>(id));
            }
            return entries;
        };
        return {.gridName = "mainView",
                .generator = generator,
                .onClick = [this](GridElement& cell) { grid->Change(cell.GetID()); },
                .style = style};
    }

    void Show(GridSetup setup) {
        grid->Init(std::move(setup));
        screen.Settle();
    }

    /// The first and the last entry that a tap can reach.
    [[nodiscard]] std::pair<int, int> Reachable() const {
        screen.Settle();
        QList<int> ids;
        for (const GridElement* cell : grid->Elements()) {
            // Leaves out cells that are scrolled away or covered, as another control or none is
            // hit at their centre.
            if (ControlAt(window.contentItem(), cell->Rectangle().center()) == cell) {
                ids.append(cell->GetID());
            }
        }
        // value() gives 0 where the list has no such index, so {0, 0} means that no cell can be
        // reached. Ids start at 1, so the two cannot be confused.
        return {ids.value(0), ids.value(ids.size() - 1)};
    }

    [[nodiscard]] QPointF CentreOf(const QString& name) const {
        const Selectable* control = screen.Find(name);
        // EXPECT does not end the function, so a missing control needs the null check below and
        // gives the origin.
        EXPECT_TRUE(control) << name.toStdString();
        return control ? control->Rectangle().center() : QPointF();
    }

    // Twice the 20 cells that five columns and four rows hold, so there is more than one
    // screenful.
    int count = 40;
    GridContainer* grid = nullptr;
    StageItem* view = nullptr;
};

}  // namespace ovra::test
