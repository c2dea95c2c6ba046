#pragma once

#include <QQuickWindow>

#include "ui/controls/ControlTree.h"

namespace ovra::test {

/// Uses a window as a person does: finds controls by their names and sends real input events. It steps the frame
/// loop after each, and waits for a control that is not there yet.
class ScreenDriver {
public:
    explicit ScreenDriver(QQuickWindow& window) : window_(window) {}

    /// The frontmost enabled control of that name that a tap can reach; null when there is none. Scrolls to it.
    [[nodiscard]] Selectable* Find(const QString& name) const;
    /// The names of the controls that a tap can reach now.
    [[nodiscard]] QStringList ControlNames() const;
    /// Every visible text, also those under a dialog.
    [[nodiscard]] QStringList Texts() const;
    [[nodiscard]] bool Shows(const QString& part) const;
    /// Whether a visible text holds `part` on the frontmost surface, not under it.
    [[nodiscard]] bool ShowsInFront(const QString& part) const;
    [[nodiscard]] bool WaitFor(const QString& name) const;

    void Tap(const QString& name) const;
    void TapAt(QPointF point) const;
    void Hold(const QString& name) const;
    void Drag(QPointF from, QPointF to) const;
    void Type(const QString& text) const;
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    void Resize(QSize size) const;

    /// Lets deferred work and layouts finish.
    void Settle() const;
    /// Saves `<name>.png` into the folder that OVRA_SCREENSHOTS names, when that is set.
    void Screenshot(const QString& name) const;

private:
    [[nodiscard]] bool IsReachable(Selectable* control) const;
    [[nodiscard]] std::optional<QPoint> Locate(const QString& name) const;

    QQuickWindow& window_;
};

}  // namespace ovra::test
