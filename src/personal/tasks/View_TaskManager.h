#pragma once

#include "framework/files/DeferredSave.h"
#include "personal/tasks/ScheduleManager.h"
#include "personal/tasks/TaskEditor.h"
#include "personal/tasks/TasksManager.h"
#include "personal/tasks/TemplatesManager.h"
#include "platform/FrameLoop.h"
#include "platform/Shielded.h"
#include "ui/shell/View.h"

namespace ovra {

/// The tasks screen: today's tasks to tick off, the week, and the templates that a carer prepares. It owns both lists
/// of tasks and their files, and reads them anew each time it opens.
class View_TaskManager : public ovra::View, public Published<View_TaskManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(int currentCategory READ CurrentCategory NOTIFY categoryChanged)
    Q_PROPERTY(ovra::TasksManager* tasksManager READ Today CONSTANT)
    Q_PROPERTY(ovra::ScheduleManager* scheduler READ Week CONSTANT)
    Q_PROPERTY(ovra::TemplatesManager* templatesManager READ Templates CONSTANT)

public:
    enum Category { kToday = 0, kWeek = 1, kTemplates = 2 };

    /// `clock` gives the day and the time of day.
    explicit View_TaskManager(const FrameLoop& clock);

    /// Always on today's tab.
    void Enable() override;
    void Enable(int containerID);
    void Disable() override;

    Q_INVOKABLE void ChangeCategory(int containerID);
    void ResetContainers();
    /// The home menu shows no count of them.
    [[nodiscard]] static int GetTodaysTasks() { return 0; }

    /// Reads both files, and writes them again a frame later, when the screen is on show.
    void LoadFromFile();
    void SaveToFile();

    [[nodiscard]] TaskLists& Lists() { return lists_; }
    [[nodiscard]] QDateTime Now() const { return clock_.LocalTime(); }
    [[nodiscard]] int CurrentCategory() const { return currentCategory_; }
    [[nodiscard]] TaskEditor& Editor() { return editor_; }

    /// The callback, dropped when the screen has been closed since, as the lists it refers to are read anew then.
    template <typename Callback>
    [[nodiscard]] auto WhileOpen(Callback callback) const {
        return [this, callback = std::move(callback), opening = openings_](auto&&... args) {
            if (opening == openings_) {
                callback(std::forward<decltype(args)>(args)...);
            }
        };
    }

signals:
    void categoryChanged();

private:
    [[nodiscard]] TasksManager* Today() { return &today_; }
    [[nodiscard]] ScheduleManager* Week() { return &week_; }
    [[nodiscard]] TemplatesManager* Templates() { return &templates_; }

    /// How long after an opening its files are written again.
    static constexpr Seconds kRewriteDelay{0.5};

    const FrameLoop& clock_;
    TaskLists lists_;
    DeferredSave rewrite_{[this] { lists_.SaveToFile(); }};
    Shielded<TasksManager> today_;
    Shielded<ScheduleManager> week_;
    Shielded<TemplatesManager> templates_;
    Shielded<TaskEditor> editor_;
    int currentCategory_ = -1;
    int openings_ = 0;
};

}  // namespace ovra
