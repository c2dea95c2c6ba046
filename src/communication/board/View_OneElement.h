#pragma once

#include "data/symbols/Pictogram.h"
#include "ui/grid/GridElement.h"
#include "ui/shell/SubView.h"

namespace ovra {

/// One symbol shown large over whatever screen is open. It says the name, and can add the symbol to the sentence.
class View_OneElement : public ovra::SubView, public SymbolEnlarger, public Published<View_OneElement> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(int symbolId READ SymbolID NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)

public:
    using Published<View_OneElement>::Instance;
    using SubView::Enable;

    View_OneElement();

    static void Enable(const PictogramPtr& symbol);
    void Enlarge(int symbolID) override;
    void Disable() override;

    Q_INVOKABLE void AddToExpression();

signals:
    void changed();

private:
    [[nodiscard]] int SymbolID() const { return currentPictogram_ ? currentPictogram_->id : kNoSymbol; }
    [[nodiscard]] QString Text() const {
        return currentPictogram_ ? currentPictogram_->GetName().toUpper() : QString();
    }
    void Show(const PictogramPtr& symbol);

    PictogramPtr currentPictogram_;
};

}  // namespace ovra
