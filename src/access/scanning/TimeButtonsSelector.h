#pragma once

#include <QColor>
#include <QPointer>

#include "access/RawInput.h"
#include "access/scanning/ScanList.h"
#include "ui/controls/Stage.h"

namespace ovra {

/// How the user has set scanning up.
struct ScanTuning {
    Seconds timeBetween{1};
    /// A press moves the highlight on, and waiting clicks.
    bool reversedSwitch = false;
    /// The keys W, S, A and D are switches too.
    bool letterKeys = false;
    QColor color = Qt::red;
    /// From 1, narrow, to 3, broad.
    int width = 2;
};

/// Switch scanning: it highlights the controls of whatever is on top, one after another, and a press activates the
/// highlighted one. It starts over when the screen changes under it. It exists while it is the access method.
///
/// A control that does something else when held, as a symbol opens large, waits for the switch to come up: held past
/// the control's hold time it gives the long press, and let go sooner the ordinary press. Meanwhile the scan waits on
/// it. Every other control is pressed the moment the switch goes down.
class TimeButtonsSelector : public QObject {
public:
    TimeButtonsSelector(RawInput& input, const ScanTuning& tuning);
    ~TimeButtonsSelector() override;

    void Tune(const ScanTuning& tuning);
    void ClickSelected();

    /// Null while there is nothing to scan.
    [[nodiscard]] Selectable* CurrentButton() const { return currentButton_; }

private:
    void Step(Seconds dt);
    /// Reads the list anew; false when scanning had to start over.
    bool Follow();
    void MoveOn();
    void Highlight(Selectable* control);
    void PlaceOutline() const;
    bool OnSwitch(const QInputEvent& event);
    void Press();
    void Release();
    void KeepHolding(Seconds dt);
    /// The screen changed under the held control: its release does nothing.
    void CancelHold();
    /// The switch came up where we could not hear it.
    void LetGo();

    RawInput& input_;
    ScanTuning tuning_;
    StageItem outline_;
    QList<Selectable*> list_;
    QSet<Selectable*> hidden_;
    QPointer<Surface> surface_;
    QPointer<Selectable> currentButton_;
    /// Grids use their cells again, so a new name means a new control.
    QString currentName_;
    Seconds timer_{};

    /// A key, or a negative number for a mouse button or a finger.
    using Switch = int;
    /// The switch that went down and has not come up yet.
    std::optional<Switch> down_;
    struct Hold {
        QPointer<Selectable> control;
        Seconds held{};
        /// The long press was given, or the hold was called off: the release does nothing more.
        bool over = false;
    };
    std::optional<Hold> hold_;
};

}  // namespace ovra
