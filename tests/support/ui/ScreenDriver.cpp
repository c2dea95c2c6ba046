/*
 * Turns a control's name into a point on the window, sends Qt input events there and steps the
 * frame loop until the effects have arrived. Taps and holds by name go through `Locate`, which
 * waits for the control, lets the layout settle and only then takes its centre. Queries by name or
 * text walk the item tree afresh at each call, so nothing found is kept between steps. A control
 * that does not turn up is recorded as a test failure and the input is not sent, while the test
 * itself runs on.
 */
#include "support/ui/ScreenDriver.h"

#include <QTest>

#include <gtest/gtest.h>

#include "support/platform/TestBasics.h"
#include "ui/controls/ControlTree.h"
#include "ui/controls/TapGuard.h"

namespace ovra::test {
namespace {

/// A person cannot tap what a panel shows within the moment after it opened, in which the app takes a tap where the
/// last one was for the echo of that one; so the driver lets the rest of that moment pass first.
void PaceTaps(QQuickItem* root, QPointF point) {
    // The nearest surface around the target decides, as its opening time is what the guard
    // compares the tap with. Without a surface or a guard there is nothing to wait for.
    const Surface* front = nullptr;
    QQuickItem* target = ControlAt(root, point);
    for (QQuickItem* item = target; item && !front; item = item->parentItem()) {
        front = qobject_cast<const Surface*>(item);
    }
    const TapGuard* guard = target ? TapGuard::Of(*target) : nullptr;
    if (!front || !guard) {
        return;
    }
    const Seconds now = TapGuard::Now();
    // Only the rest of the moment is stepped: for a surface shown 0.1 s ago that is `kWindow` less
    // 0.1 s.
    if (guard->IsEcho(point, now, front->ShownAt())) {
        StepFor(TapGuard::kWindow - (now - front->ShownAt()));
    }
    // The frames may add up to a hair less than the moment.
    while (guard->IsEcho(point, TapGuard::Now(), front->ShownAt())) {
        StepFrames(1);
    }
}

}  // namespace

Selectable* ScreenDriver::Find(const QString& name) const {
    return FindReachable(window_.contentItem(), name);
}

QStringList ScreenDriver::ControlNames() const {
    QStringList names;
    for (Selectable* control : ControlsOf(window_.contentItem())) {
        if (IsReachable(control)) {
            names.append(control->Name());
        }
    }
    return names;
}

QStringList ScreenDriver::Texts() const {
    QStringList texts;
    for (const QQuickItem* item : VisibleItems(window_.contentItem())) {
        if (item->inherits("QQuickText")) {
            texts.append(item->property("text").toString());
        } else if (item->inherits("QQuickTextInput")) {
            // The displayed text is what a person sees: a password field gives its mask characters
            // here, not the password.
            texts.append(item->property("displayText").toString());
        }
    }
    return texts;
}

bool ScreenDriver::Shows(const QString& part) const {
    return !Texts().filter(part).isEmpty();
}

// With no surface open `front` is null and the answer is false, even if the text is visible.
bool ScreenDriver::ShowsInFront(const QString& part) const {
    const QQuickItem* front = TopmostSurface(window_.contentItem());
    return std::ranges::any_of(VisibleItems(window_.contentItem()), [&](const QQuickItem* item) {
        return item->inherits("QQuickText") && item->property("text").toString().contains(part) && front &&
               front->isAncestorOf(item);
    });
}

bool ScreenDriver::WaitFor(const QString& name) const {
    return StepUntil([&] { return Find(name) != nullptr; });
}

void ScreenDriver::Tap(const QString& name) const {
    if (const auto point = Locate(name)) {
        TapAt(*point);
    }
}

void ScreenDriver::TapAt(QPointF point) const {
    // The wait comes before the click, since the app judges the tap at the time it arrives.
    PaceTaps(window_.contentItem(), point);
    QTest::mouseClick(&window_, Qt::LeftButton, {}, point.toPoint());
    Settle();
}

void ScreenDriver::Hold(const QString& name) const {
    if (const auto point = Locate(name)) {
        QTest::mousePress(&window_, Qt::LeftButton, {}, *point);
        // Half as long again as the app asks for, so that the hold is over the limit when the
        // button is released.
        StepFor(Selectable::kHoldTime * 1.5);
        QTest::mouseRelease(&window_, Qt::LeftButton, {}, *point);
        Settle();
    }
}

void ScreenDriver::Drag(QPointF from, QPointF to) const {
    constexpr int kMoves = 12;
    QTest::mousePress(&window_, Qt::LeftButton, {}, from.toPoint());
    // The way is cut into equal steps with frames between them, so that the app sees a movement
    // and not a jump. A drag from x = 0 to x = 120 moves to 10, 20 and so on, and the last step
    // lands exactly on `to`.
    for (int move = 1; move <= kMoves; ++move) {
        QTest::mouseMove(&window_, (from + (to - from) * move / kMoves).toPoint());
        StepFrames();
    }
    QTest::mouseRelease(&window_, Qt::LeftButton, {}, to.toPoint());
    Settle();
}

void ScreenDriver::Type(const QString& text) const {
    for (const QChar letter : text) {
        // The key code comes from the capital, as Qt names its letter keys, and the text keeps the
        // case: "a" is sent as `Key_A` with the text "a". No Shift is sent for a capital.
        QTest::sendKeyEvent(QTest::Click, &window_, static_cast<Qt::Key>(letter.toUpper().unicode()), QString(letter),
                            {});
    }
    Settle();
}

void ScreenDriver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    QTest::keyClick(&window_, key, modifiers);
    Settle();
}

void ScreenDriver::Resize(QSize size) const {
    window_.resize(size);
    // The window system may apply the new size later, so the content item is watched until it has
    // it.
    EXPECT_TRUE(StepUntil([&] { return window_.contentItem()->size() == size; }));
    Settle();
}

void ScreenDriver::Settle() const {
    // The second pass takes up what the first one's layout has set off.
    for (int pass = 0; pass < 2; ++pass) {
        StepFrames();
        // Layouts are brought up to date just before the window is drawn.
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window_, &draw);
    }
}

void ScreenDriver::Screenshot(const QString& name) const {
    if (const QString folder = qEnvironmentVariable("OVRA_SCREENSHOTS"); !folder.isEmpty()) {
        // Long enough for pictures to arrive and animations to end.
        const QDeadlineTimer calm(std::chrono::milliseconds(500));
        EXPECT_TRUE(StepUntil([&] { return calm.hasExpired(); }));
        QDir().mkpath(folder);
        window_.grabWindow().save(QDir(folder).filePath(name + ".png"));
    }
}

// The centre alone counts, because that is where taps land: a control partly covered is reachable
// while its centre is free, and one whose centre lies outside the window is not.
bool ScreenDriver::IsReachable(Selectable* control) const {
    const QPointF centre = control->Rectangle().center();
    return window_.contentItem()->contains(centre) && ControlAt(window_.contentItem(), centre) == control;
}

std::optional<QPoint> ScreenDriver::Locate(const QString& name) const {
    if (WaitFor(name)) {
        Settle();
        // Looked up again, since the control may have moved or gone while the frames were stepped.
        // If it has gone, the failure below is reported.
        if (const Selectable* control = Find(name)) {
            return control->Rectangle().center().toPoint();
        }
    }
    ADD_FAILURE() << "No control \"" << name.toStdString() << "\" among: " << ControlNames().join(" | ").toStdString();
    return std::nullopt;
}

}  // namespace ovra::test
