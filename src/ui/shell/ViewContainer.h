#pragma once

#include "platform/Shielded.h"
#include "ui/grid/GridContainer.h"
#include "ui/shell/View.h"

namespace ovra {

/// A screen that shows a symbol grid, with `SymbolGrid { container: view.container }`.
class ViewContainer : public ovra::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(ovra::GridContainer* container READ ContainerForQml CONSTANT)

public:
    using View::View;

    /// It always opens outside edit mode.
    void Enable() override;
    /// Releases the grid's cells too.
    void Disable() override;

    [[nodiscard]] GridContainer& Container() { return container_; }
    [[nodiscard]] const GridContainer& Container() const { return container_; }

private:
    [[nodiscard]] GridContainer* ContainerForQml() { return &container_; }

    Shielded<GridContainer> container_{this};
};

}  // namespace ovra
