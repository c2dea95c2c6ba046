/*
 * Turns key presses, touches, log entries and typed lines into actions of one console object. The
 * window's event filter feeds keys and finger counts to CloseOpen, which closes at once but opens
 * through the access lock. Log entries arrive on any thread and are queued to the application's
 * thread before they touch the shared model. Command passes a line to the listeners registered
 * under its first word.
 */
#include "ui/console/ConsoleManager.h"

#include <QCoreApplication>

#include "platform/CallStack.h"
#include "platform/Shielded.h"
#include "settings/Settings.h"
#include "ui/controls/ControlTree.h"

namespace ovra {
namespace {

constexpr QKeyCombination kChord(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_D);

int FingersDown(const QTouchEvent& touch) {
    const auto isDown = [](const QEventPoint& point) { return point.state() != QEventPoint::Released; };
    // A cancelled touch counts as no fingers, whatever its points say. Otherwise three points with
    // one just released give 2.
    return touch.type() == QEvent::TouchCancel ? 0 : static_cast<int>(std::ranges::count_if(touch.points(), isDown));
}

/// The value of a text setting may be the carer's password.
QString WithoutSecret(const QString& line) {
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    const bool setsText = words.size() > 2 && Settings::GetType(words[1]) == SettingType::InputField;
    // With a text setting named `key`, "set key abc" is logged as "set key ", while "set key" has
    // no value to hide and stays whole.
    return setsText ? words[0] + u' ' + words[1] + u' ' : line;
}

}  // namespace

ConsoleManager::ConsoleManager() {
    // Registration goes through Instance(), which must already yield this object here.
    AddCommandListener(this, "pagedown", [this](const QString& /*parameter*/) { emit pageDownRequested(); });
    AddCommandListener(this, "pageup", [this](const QString& /*parameter*/) { emit pageUpRequested(); });
    // A direct connection runs CaptureLog on the emitting thread; a queued one would record the
    // wrong call stack.
    connect(Log::Hook(), &Log::logged, this, &ConsoleManager::CaptureLog, Qt::DirectConnection);
    Stage::Instance()->Window().installEventFilter(this);
}

void ConsoleManager::AddCommandListener(const QObject* owner, const QString& command, StringMethod action) {
    Instance()->commands_[command].append(WhileAlive(owner, std::move(action)));
}

void ConsoleManager::InsertTextToConsole(const QString& text) {
    emit Instance()->textInserted(text);
}

void ConsoleManager::CloseOpen() {
    if (IsOpen()) {
        panel_.Reset();
    } else {
        AccessGuard::Instance()->Knock(WhileAlive(this, [this] { Open(); }));
    }
}

void ConsoleManager::Command(const QString& line) {
    Log::Info(WithoutSecret(line));
    // "go a b" looks up "go" and passes on "a b". The list is a copy, so a listener may register
    // commands during the loop.
    const QList<StringMethod> listeners = commands_.value(line.section(u' ', 0, 0));
    Log::Info(listeners.isEmpty() ? "UNKNOWN COMMAND" : "EXECUTED");
    for (const StringMethod& listener : listeners) {
        listener(line.section(u' ', 1));
    }
    InsertTextToConsole({});
}

bool ConsoleManager::eventFilter(QObject* /*watched*/, QEvent* event) {
    const auto toggle = [this] { RunShielded([this] { CloseOpen(); }); };
    if (event->type() == QEvent::KeyPress) {
        const auto& press = *static_cast<QKeyEvent*>(event);
        const bool toggles = IsToggleKey(press);
        if (toggles && !press.isAutoRepeat()) {
            toggle();
        }
        // Auto-repeats are swallowed too, so holding the chord toggles once and the repeats don't
        // reach the controls.
        return toggles;
    }
    if (const auto* touch = dynamic_cast<QTouchEvent*>(event); touch && gesture_.Step(FingersDown(*touch))) {
        toggle();
    }
    return false;
}

// Runs on whichever thread wrote the entry, so that the stack is that thread's, and perhaps in the middle of a layout.
void ConsoleManager::CaptureLog(LogEntry entry) {
    if (entry.type == LogType::Error || entry.type == LogType::Exception) {
        entry.message += u'\n' + CurrentCallStack() + (entry.type == LogType::Error ? " (Error)" : " (Exception)");
    }
    const auto append = [entry = std::move(entry)] {
        // Looked up when the queued call runs, since the console may have gone by then.
        if (ConsoleManager* self = Instance(); self && (self->logWhenDisabled || self->IsOpen())) {
            self->logs_.Append(entry);
        }
    };
    QMetaObject::invokeMethod(QCoreApplication::instance(), append, Qt::QueuedConnection);
}

void ConsoleManager::Open() {
    panel_ = Stage::Show(Layer::Dialog, "Ovra/Ui/console/ConsolePanel.qml", {{"manager", QVariant::fromValue(this)}});
    // The filter installed last sees the back key first.
    Stage::Instance()->Window().installEventFilter(this);
}

bool ConsoleManager::IsToggleKey(const QKeyEvent& press) const {
    const bool isBack = press.key() == Qt::Key_Escape || press.key() == Qt::Key_Back;
    // The chord works at any time, but back closes the console only while its panel is topmost, so
    // a surface above it keeps its own back key.
    return press.keyCombination() == kChord ||
           (isBack && IsOpen() && TopmostSurface(Stage::Instance()->Root()) == panel_.Item());
}

}  // namespace ovra
