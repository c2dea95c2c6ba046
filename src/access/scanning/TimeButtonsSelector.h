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
    bool OnPress(const QInputEvent& press);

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
};

}  // namespace ovra
