#pragma once

#include "ui/shell/LazyItem.h"

namespace ovra {

/// A panel that opens over a screen. Its QML root is a `Surface` with a `required property <the class> view`.
class SubView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")

public:
    explicit SubView(const QString& qml, Layer layer = Layer::Panel) : item_(this, layer, qml) {}

    Q_INVOKABLE virtual void Enable() { item_.Show(); }
    Q_INVOKABLE virtual void Disable() { item_.Hide(); }

    [[nodiscard]] bool IsActive() const { return item_.IsShown(); }
    /// Null until it is first shown.
    [[nodiscard]] QQuickItem* Item() const { return item_.Item(); }

private:
    LazyItem item_;
};

}  // namespace ovra
