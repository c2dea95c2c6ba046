/*
 * Keeps the current screen and decides what back, home and the bar's buttons do. A screen's Enable
 * arrives here, makes it current, refreshes the bar and empties the stack of ways back. Back runs
 * the topmost way, or goes home when none is left. The home button asks the guards first, whereas
 * GoHome asks none.
 */
#include "ui/shell/View_LeftMenu.h"

#include <algorithm>

#include "framework/scene/CommonManager.h"
#include "platform/Shielded.h"
#include "ui/controls/ControlTree.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/shell/View_Menu.h"

namespace ovra {

View_LeftMenu::View_LeftMenu() {
    bar_ = Stage::Show(Layer::Navigation, "Ovra/Ui/shell/NavigationBar.qml", {{"bar", QVariant::fromValue(this)}});
    // The filter sees a key press before the window passes it to the focused item, so back works
    // wherever the focus is.
    Stage::Instance()->Window().installEventFilter(this);
}

void View_LeftMenu::Enable(View& view) {
    if (!view.Info().title.isEmpty()) {
        title_ = view.Info().title;
    }
    SetActiveMenu(&view);
    // A new screen starts with nothing over it.
    wayBack_.clear();
}

void View_LeftMenu::SetActiveMenu(View* view) {
    DisableWideMenu();
    menu_.clear();
    hasTools_ = view != nullptr;
    // Without a view, the current screen, title and icon stay, so that passing the screen again
    // brings its tools back.
    if (view) {
        actualView_ = view;
        menu_ = view->Menu();
        if (!view->Info().icon.isEmpty()) {
            icon_ = view->Info().icon;
        }
    }
    emit viewChanged();
}

void View_LeftMenu::SetReturnMethod(VoidMethod action, const QObject* holder) {
    // Keeps one entry per holder and moves a renewed one to the top: with A below B, setting A
    // again leaves B below A.
    ReleaseReturnMethod(holder);
    if (action && holder) {
        wayBack_.push_back({holder, std::move(action)});
    }
}

void View_LeftMenu::ReleaseReturnMethod(const QObject* holder) {
    std::erase_if(wayBack_, [holder](const WayBack& way) { return way.holder == holder; });
    Prune();
}

void View_LeftMenu::Prune() {
    std::erase_if(wayBack_, [](const WayBack& way) { return way.holder.isNull(); });
}

void View_LeftMenu::Back() {
    if (LoadBar::IsActive()) {
        return;
    }
    // The menu lies over whatever held the slot when it opened, and under the password prompt of its own tools.
    if (wideMenu_ && TopmostSurface(Stage::Instance()->Root()) == wideMenu_.Item()) {
        // Closing the menu uses up this press; the ways back stay as they were.
        DisableWideMenu();
        return;
    }
    Prune();
    if (wayBack_.empty()) {
        GoHome();
        return;
    }
    // Taken off before it runs: an action that puts its holder back on keeps it.
    const VoidMethod action = std::move(wayBack_.back().action);
    wayBack_.pop_back();
    action();
}

void View_LeftMenu::SetHomeGuard(HomeGuard guard, const QObject* holder) {
    std::erase_if(homeGuards_, [holder](const Guard& each) { return each.holder.isNull() || each.holder == holder; });
    if (guard && holder) {
        homeGuards_.push_back({holder, std::move(guard)});
    }
}

void View_LeftMenu::HomeButton() {
    if (LoadBar::IsActive()) {
        return;
    }
    // A guard may run this only after the user has answered, by when the bar may be gone, hence
    // the QPointer.
    const VoidMethod goHome = [bar = QPointer<View_LeftMenu>(this)] {
        if (bar) {
            bar->GoHome();
        }
    };
    // A guard may add or drop guards while it asks.
    const std::vector<Guard> guards = homeGuards_;
    for (auto each = guards.rbegin(); each != guards.rend(); ++each) {
        // Works on the copy, so the holder is checked at each turn: an earlier guard may have
        // deleted it. The first guard to answer true ends the round, and the rest are not asked.
        if (each->holder && each->guard(goHome)) {
            return;
        }
    }
    GoHome();
}

void View_LeftMenu::GoHome() {
    // A screen reader can press the home button through whatever covers it.
    if (LoadBar::IsActive()) {
        return;
    }
    // On a screen that is not navigable no screen changes, but wentHome is still emitted below for
    // those that close on it.
    if (IsShown()) {
        View* home = View_Menu::Instance();
        if (actualView_ != home) {
            actualView_->Disable();
        }
        home->Enable();
    }
    emit wentHome();
}

void View_LeftMenu::EditButton() {
    if (actualView_) {
        actualView_->EditMode();
    }
}

void View_LeftMenu::FullscreenButton() {
    if (actualView_) {
        actualView_->ChangeView();
    }
}

void View_LeftMenu::InfoButton() {
    if (HasInfo()) {
        CommonManager::OpenURL(actualView_->Info().tutorialLink);
    }
}

void View_LeftMenu::HelpStepsButton() {
    if (HasHelpSteps()) {
        emit helpStepsRequested();
    }
}

void View_LeftMenu::EnableWideMenu() {
    if (!menu_.isEmpty()) {
        wideMenu_ = Stage::Show(Layer::Popup, "Ovra/Ui/shell/WideMenu.qml", {{"bar", QVariant::fromValue(this)}});
    }
}

void View_LeftMenu::DisableWideMenu() {
    wideMenu_.Reset();
}

void View_LeftMenu::Choose(MenuAction* action) {
    // Closed before the tool runs, so that the menu does not stay over what the tool opens.
    DisableWideMenu();
    action->Run();
}

void View_LeftMenu::EnableNewVersionButton() {
    newVersion_ = true;
    emit newVersionChanged();
}

void View_LeftMenu::NewVersionButton() {
    newVersion_ = false;
    emit newVersionChanged();
    emit newVersionRequested();
}

bool View_LeftMenu::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->key() != Qt::Key_Escape && press->key() != Qt::Key_Back) {
        return false;
    }
    // A held key sends repeated presses. Only the first one goes back, but the repeats are
    // consumed as well, so nothing else reacts to them.
    if (!press->isAutoRepeat()) {
        RunShielded([this] { Back(); });
    }
    return true;
}

}  // namespace ovra
