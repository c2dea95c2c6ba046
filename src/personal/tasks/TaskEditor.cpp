/*
 * Edits one task template, chosen by its index in the screen's list. `Enable` copies the name and
 * times into the editor, and the time pickers change only those copies until `Save` writes them
 * back. Day switches go straight to the template. `Save` then stores the lists, closes the editor
 * and shows the current category again.
 */
#include "personal/tasks/TaskEditor.h"

#include "personal/tasks/View_TaskManager.h"
#include "settings/TextTranslationModule.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/TimePicker.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {
namespace {

constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

QString TwoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QChar('0'));
}

QString Italic(const QString& source) {
    return "<i>" + TextTranslationModule::GetWord(source).toHtmlEscaped() + "</i>";
}

}  // namespace

TaskEditor::TaskEditor(View_TaskManager& screen) : SubView("Ovra/Personal/tasks/TaskEditorPanel.qml"), screen_(screen) {
    setParent(&screen);
}

// An index outside the list returns before the panel is shown.
void TaskEditor::Enable(int templateIndex) {
    edited_ = templateIndex;
    const Task* task = Edited();
    if (task == nullptr) {
        return;
    }
    SubView::Enable();
    name_ = task->name;
    start_ = {task->startTime.hour(), task->startTime.minute()};
    end_ = {task->endTime.hour(), task->endTime.minute()};
    emit changed();
    // While the editor is open, the menu's return action closes it; `Disable` gives that action
    // back.
    View_LeftMenu::Instance()->SetReturnMethod([this] { Disable(); }, this);
}

void TaskEditor::Disable() {
    if (IsActive()) {
        SubView::Disable();
        View_LeftMenu::Instance()->ReleaseReturnMethod(this);
    }
    // Also makes a time picker left open miss its target, as its remembered index no longer
    // matches.
    edited_ = -1;
}

void TaskEditor::EditStartDate() {
    ChooseTime(start_);
}

void TaskEditor::EditEndDate() {
    ChooseTime(end_);
}

// `time` refers to `start_` or `end_`, members that outlive this call, so the later answer can
// write to it. The answer counts only if the same template index is still being edited.
void TaskEditor::ChooseTime(Clock& time) {
    const int editing = edited_;
    TimePicker::Create(
        {{.current = time.hours, .min = 0, .max = kLastHour}, {.current = time.minutes, .min = 0, .max = kLastMinute}},
        screen_.WhileOpen([this, &time, editing](const QList<int>& values) {
            if (editing == edited_ && values.size() == 2) {
                time = {values[0], values[1]};
                emit changed();
            }
        }),
        "Podaj godzinę"_pl);
}

void TaskEditor::SetDay(int day) {
    if (Task* task = Edited(); task != nullptr && day >= 0 && day < static_cast<int>(task->days.size())) {
        // Flips the flag in the template itself, so `Days` shows it at once, without waiting for
        // `Save`.
        task->days.at(day) = !task->days.at(day);
        emit changed();
    }
}

void TaskEditor::Save() {
    Task* task = Edited();
    if (task == nullptr) {
        return;
    }
    task->name = name_;
    // 7 and 5 become "07:05:00"; values that make no valid time become midnight.
    const auto parse = [](Clock time) {
        const QTime parsed =
            QTime::fromString(TwoDigits(time.hours) + ":" + TwoDigits(time.minutes) + ":00", "HH:mm:ss");
        return parsed.isValid() ? parsed : QTime(0, 0);
    };
    const QTime start = parse(start_);
    const QTime end = parse(end_);
    // Both times belong to one day, so 22:00 to 06:00 is refused, while equal times pass. After a
    // refusal both are stored as 00:00, and the name is still saved.
    if (start > end) {
        Information::Create("Błąd."_pl, "Nieprawidłowy czas."_pl);
        task->startTime = QTime(0, 0);
        task->endTime = QTime(0, 0);
    } else {
        task->startTime = start;
        task->endTime = end;
    }
    screen_.SaveToFile();
    Disable();
    screen_.ChangeCategory(screen_.CurrentCategory());
}

QString TaskEditor::Description() const {
    const Task* task = Edited();
    if (task == nullptr) {
        return {};
    }
    // The time chosen in the editor, shown at once although the template takes it only when saved.
    const auto clocked = [](Clock time) { return TwoDigits(time.hours) + ":" + TwoDigits(time.minutes); };
    QString text;
    if (task->IsScheduled()) {
        text = Italic("Zaplanowane na:"_pl) + " " + task->GetSchedule(false).toHtmlEscaped() + "<br>" +
               Italic("Godzina:"_pl) + " " + clocked(start_) + "-" + clocked(end_);
    } else {
        text = Italic("Godzina:"_pl);
    }
    return text + "<br>" + Italic("Zaakceptuj, aby wprowadzić zmiany"_pl);
}

// Looked up anew on each call and null when the index is out of range. The pointer should not be
// kept, since a change to the list can move its elements.
Task* TaskEditor::Edited() const {
    QList<Task>& templates = screen_.Lists().templates;
    return edited_ >= 0 && edited_ < templates.size() ? &templates[edited_] : nullptr;
}

QVariantList TaskEditor::Days() const {
    QVariantList days;
    if (const Task* task = Edited()) {
        for (const bool planned : task->days) {
            days.append(planned);
        }
    }
    return days;
}

QString TaskEditor::ShownTime(Clock time) {
    return TwoDigits(time.hours) + " : " + TwoDigits(time.minutes);
}

}  // namespace ovra
