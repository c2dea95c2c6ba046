#include "personal/tasks/View_TaskManager.h"

#include "framework/scene/CommonManager.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {

View_TaskManager::View_TaskManager(const FrameLoop& clock)
    : View({.qml = "Ovra/Personal/tasks/TasksScreen.qml", .title = "Zadania"_pl, .icon = "tasks"}),
      clock_(clock),
      today_(*this),
      week_(*this),
      templates_(*this),
      editor_(*this) {}

void View_TaskManager::Enable() {
    Enable(kToday);
}

void View_TaskManager::Enable(int containerID) {
    View::Enable();
    ++openings_;
    lists_ = {};
    currentCategory_ = containerID;
    LoadFromFile();
    ChangeCategory(kToday);
}

void View_TaskManager::Disable() {
    ++openings_;
    View::Disable();
    ResetContainers();
    editor_.Disable();
}

void View_TaskManager::ChangeCategory(int containerID) {
    ResetContainers();
    currentCategory_ = containerID;
    emit categoryChanged();
    switch (containerID) {
        case kToday:
            today_.Enable();
            break;
        case kWeek:
            week_.Enable();
            break;
        case kTemplates:
            templates_.Enable();
            break;
        default:
            break;
    }
}

void View_TaskManager::ResetContainers() {
    templates_.Disable();
    today_.Disable();
    week_.Disable();
}

void View_TaskManager::LoadFromFile() {
    lists_.Read(Now().date());
    // The rewrite holds nothing that the next reading would not work out again, and writing a file waits for the disk:
    // it comes once the screen has been drawn. A change made meanwhile writes both files at once, and a quit writes
    // what is pending.
    rewrite_.MarkChanged();
    CommonManager::Schedule(
        this, [this] { rewrite_.Flush(); }, kRewriteDelay);
}

void View_TaskManager::SaveToFile() {
    rewrite_.Cancel();
    lists_.SaveToFile();
}

}  // namespace ovra
