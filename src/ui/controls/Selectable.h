#pragma once

#include <QQuickItem>

#include "framework/scene/Callbacks.h"
#include "platform/FrameLoop.h"

namespace ovra {

/// The access lock, as the controls see it.
class AccessGuard : public Published<AccessGuard> {
public:
    virtual ~AccessGuard() = default;

    /// Runs `action` at once when the lock is off, and otherwise after the password was typed.
    virtual void Knock(VoidMethod action) = 0;
};

/// The one control under every button, tile and key. Touch, mouse, dwell, gaze, switch and screen readers all end in
/// `Activate`. QML uses it through Selectable.qml, which adds the accessible role and name.
class Selectable : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SelectableItem)
    /// The visible caption, or what the icon means.
    Q_PROPERTY(QString name MEMBER name_ NOTIFY nameChanged)
    /// Whether the access lock stands before `activated`.
    Q_PROPERTY(bool guarded MEMBER guarded_ NOTIFY guardedChanged)
    /// Whether holding it gives `longPressed` in place of `activated`.
    Q_PROPERTY(bool holdable MEMBER holdable_ NOTIFY holdableChanged)
    /// In seconds.
    Q_PROPERTY(double holdTime MEMBER holdTime_ NOTIFY holdableChanged)
    /// Whether a switch held on a holdable control waits for its long press too. Off where the long press only keeps
    /// the press from counting, so that a switch presses the control the moment it goes down.
    Q_PROPERTY(bool switchHolds MEMBER switchHolds_ NOTIFY holdableChanged)
    /// Lower values are scanned first; equal ones in the order of the item tree. Usually a `ScanPlace`.
    Q_PROPERTY(int scanOrder READ ScanOrder WRITE SetScanOrder NOTIFY scanOrderChanged)
    /// Scanned first on every surface, as the way out is.
    Q_PROPERTY(bool global MEMBER global_ NOTIFY globalChanged)
    /// Whether a switch scan stops on it. What goes away by itself does not cost a scan step, nor is it chosen as it
    /// vanishes; a tap still reaches it.
    Q_PROPERTY(bool scanned MEMBER scanned_ NOTIFY scannedChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool hovered READ IsHovered NOTIFY hoveredChanged)

public:
    /// Places in the scan of a surface, after the global controls. Within a place the order is that of the item tree,
    /// which screens keep in reading order.
    enum ScanPlace {
        /// What the user came for: the symbols of a grid, the modules of the home menu.
        ScanContent = -3,
        /// What is done with it, such as reading the sentence aloud.
        ScanAction = -2,
        /// The way to more of it, such as the pages of a grid.
        ScanPaging = -1,
        ScanNormal = 0,
        /// Small tools beside the rest.
        ScanTools = 1,
    };
    Q_ENUM(ScanPlace)

    static constexpr Seconds kHoldTime{0.5};

    explicit Selectable(QQuickItem* parent = nullptr);

    Q_INVOKABLE void Activate();
    /// What holding it does, for a switch held on it for `holdTime`. Nothing when it has no long press.
    void LongPress();
    /// Shows it pressed while a switch is held on it, as a finger would.
    void ShowHeld(bool held) { SetPressed(held); }

    [[nodiscard]] const QString& Name() const { return name_; }
    [[nodiscard]] int ScanOrder() const { return scanOrder_; }
    void SetScanOrder(int order);
    [[nodiscard]] bool IsGlobal() const { return global_; }
    [[nodiscard]] bool IsScanned() const { return scanned_; }
    [[nodiscard]] bool IsPressed() const { return pressed_; }
    /// Whether a switch held on it gives its long press, and so its ordinary press only when the switch comes up.
    [[nodiscard]] bool HoldsForSwitch() const { return holdable_ && switchHolds_; }
    [[nodiscard]] Seconds HoldTime() const { return Seconds{holdTime_}; }
    [[nodiscard]] bool IsHovered() const { return hovered_; }
    /// Its place in the window.
    [[nodiscard]] QRectF Rectangle() const { return mapRectToScene(boundingRect()); }

    /// For pointers that Qt does not know of.
    void SetHovered(bool hovered);
    /// While a picture of the screen is taken it shows at rest: without the hover, which the pointer's next move
    /// afterwards brings back, and without the flash of an activation. A finger that holds it down keeps it pressed.
    void SetResting(bool resting);

signals:
    void activated();
    void longPressed();

    void nameChanged();
    void guardedChanged();
    void holdableChanged();
    void scanOrderChanged();
    void globalChanged();
    void scannedChanged();
    void pressedChanged();
    void hoveredChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;

private:
    void SetPressed(bool pressed);
    void Fire();

    QString name_;
    bool guarded_ = false;
    bool holdable_ = false;
    double holdTime_ = kHoldTime.count();
    bool switchHolds_ = true;
    int scanOrder_ = 0;
    bool global_ = false;
    bool scanned_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    /// Where the pointer last hovered it; while it is shown at rest, only a move away from there hovers it again.
    QPointF hoveredAt_;
    bool atRest_ = false;
    bool resting_ = false;
    /// Ends the pressed state: by a long press, or after the flash of an activation.
    FrameLoop::Handle timer_ = 0;
};

}  // namespace ovra
