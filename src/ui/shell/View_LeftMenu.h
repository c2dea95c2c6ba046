#pragma once

#include <functional>
#include <vector>

#include "ui/shell/View.h"

namespace ovra {

/// The navigation bar and the navigation state: the current screen, and what the back key runs.
///
/// The back slot belongs to whatever lies on top. Each thing that opens over another puts its own way back on a
/// stack, and takes it off when it closes, so that back then reaches what lies below it again.
class View_LeftMenu : public QObject, public Published<View_LeftMenu> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(ovra::View* view READ GetCurrentView NOTIFY viewChanged)
    Q_PROPERTY(QString title MEMBER title_ NOTIFY viewChanged)
    Q_PROPERTY(QString icon MEMBER icon_ NOTIFY viewChanged)
    Q_PROPERTY(QList<ovra::MenuAction*> menu MEMBER menu_ NOTIFY viewChanged)
    Q_PROPERTY(bool shown READ IsShown NOTIFY viewChanged)
    Q_PROPERTY(bool editable READ IsEditable NOTIFY viewChanged)
    Q_PROPERTY(bool hasTopBar READ HasTopBar NOTIFY viewChanged)
    Q_PROPERTY(bool hasInfo READ HasInfo NOTIFY viewChanged)
    Q_PROPERTY(bool hasHelpSteps READ HasHelpSteps NOTIFY viewChanged)
    Q_PROPERTY(bool newVersion MEMBER newVersion_ NOTIFY newVersionChanged)

public:
    View_LeftMenu();

    /// Only `View::Enable` calls this.
    void Enable(View& view);
    /// Brings back a screen's icon, buttons and menu. None only takes the menu and the edit button away.
    void SetActiveMenu(View* view);
    [[nodiscard]] View* GetCurrentView() const { return actualView_; }
    /// Whether the bar offers the current screen's menu and edit button.
    [[nodiscard]] bool HasTools() const { return hasTools_; }

    /// Where indicators such as the battery's go.
    [[nodiscard]] QQuickItem* StatusArea() const { return bar_->property("statusArea").value<QQuickItem*>(); }

    /// Puts `holder`'s way back on top, in place of any it had below; an empty action takes it off. A holder that
    /// is deleted takes its way back with it.
    void SetReturnMethod(VoidMethod action, const QObject* holder);
    /// Takes `holder`'s way back off, wherever it lies, and hands the slot to what lies below.
    void ReleaseReturnMethod(const QObject* holder);

    /// Asked before the home button leaves, the one set last first. A guard that answers true has stopped it, to
    /// ask the user, and calls `goHome` if the user still wants to go. A holder that is deleted takes it with it.
    using HomeGuard = std::function<bool(const VoidMethod& goHome)>;
    void SetHomeGuard(HomeGuard guard, const QObject* holder);

    /// The back key and the back button. Does nothing under the busy bar.
    Q_INVOKABLE void Back();
    /// The home button: goes home unless unsaved work asks first.
    Q_INVOKABLE void HomeButton();
    Q_INVOKABLE void GoHome();
    Q_INVOKABLE void EditButton();
    Q_INVOKABLE void FullscreenButton();
    Q_INVOKABLE void InfoButton();
    /// Asks for the help steps of the current screen.
    Q_INVOKABLE void HelpStepsButton();

    Q_INVOKABLE void EnableWideMenu();
    Q_INVOKABLE void DisableWideMenu();
    /// Closes the menu and runs one of its tools.
    Q_INVOKABLE void Choose(ovra::MenuAction* action);

    void EnableNewVersionButton();
    Q_INVOKABLE void NewVersionButton();

signals:
    /// Pickers, help panels and the keyboard close on this.
    void wentHome();
    /// The context help opens on this, with the current screen's steps.
    void helpStepsRequested();
    void newVersionRequested();

    void viewChanged();
    void newVersionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool IsShown() const { return actualView_ && actualView_->Info().navigable; }
    [[nodiscard]] bool IsEditable() const { return hasTools_ && actualView_ && actualView_->Info().editable; }
    // Like the edit button, these belong to the screen and go while something without them lies over it.
    [[nodiscard]] bool HasTopBar() const { return hasTools_ && actualView_ && actualView_->Info().hasTopBar; }
    [[nodiscard]] bool HasInfo() const {
        return hasTools_ && actualView_ && !actualView_->Info().tutorialLink.isEmpty();
    }
    [[nodiscard]] bool HasHelpSteps() const {
        return hasTools_ && actualView_ && !actualView_->TutorialList().isEmpty();
    }

    QPointer<View> actualView_;
    bool hasTools_ = false;
    QString title_;
    QString icon_;
    QList<MenuAction*> menu_;
    bool newVersion_ = false;
    struct WayBack {
        QPointer<const QObject> holder;
        VoidMethod action;
    };
    /// Drops the ways back of holders that are gone.
    void Prune();

    /// The topmost last.
    std::vector<WayBack> wayBack_;
    struct Guard {
        QPointer<const QObject> holder;
        HomeGuard guard;
    };
    std::vector<Guard> homeGuards_;
    StageItem bar_;
    StageItem wideMenu_;
};

}  // namespace ovra
