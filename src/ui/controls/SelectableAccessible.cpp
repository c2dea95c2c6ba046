/*
 * Supplies Qt's accessibility layer with an interface for Selectable controls that reports a
 * disabled one as disabled and not focusable, on top of the usual Qt Quick state.
 */
#include "ui/controls/SelectableAccessible.h"

#include <QtQuick/private/qaccessiblequickitem_p.h>

#include "ui/controls/Selectable.h"

namespace ovra {
namespace {

class ControlInterface : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled()) {
            state.disabled = true;
            state.focusable = false;
        }
        return state;
    }
};

}  // namespace

QAccessibleInterface* SelectableAccessible(const QString& /*className*/, QObject* object) {
    auto* control = qobject_cast<Selectable*>(object);
    // Null for other objects lets Qt go on to its other factories.
    return control ? new ControlInterface(control) : nullptr;
}

}  // namespace ovra
