#pragma once

#include "framework/scene/SefuBehaviour.h"
#include "platform/SourceText.h"
#include "ui/shell/LazyItem.h"
#include "ui/shell/MenuAction.h"
#include "ui/shell/TutorialStep.h"

namespace ovra {

/// What is fixed about a screen.
struct ViewInfo {
    /// Its root is a `ScreenPage` with a `required property <the class> view`.
    QString qml;
    /// A Polish source. An empty one leaves the bar's previous title.
    QString title;
    /// A property's name in `Icons`.
    QString icon;
    /// Whether the bar offers its edit button.
    bool editable = false;
    /// Whether it has a top bar that it hides in `fullscreenMode`.
    bool hasTopBar = false;
    /// The address that the bar's info button opens.
    QString tutorialLink;
    /// False for a screen that has no navigation bar and cannot be left for the home menu.
    bool navigable = true;
    /// What becomes of its QML while it is hidden.
    LazyItem::WhenHidden whenHidden = LazyItem::WhenHidden::KeptUntilReleased;
    Layer layer = Layer::Screen;
};

/// A screen. There is no stack of them: whoever moves on disables one and enables the next.
class View : public ovra::SefuBehaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(bool inEditMode READ InEditMode NOTIFY editModeChanged)
    Q_PROPERTY(bool fullscreenMode READ InFullscreenMode NOTIFY fullscreenModeChanged)
    Q_PROPERTY(bool active READ IsActive NOTIFY activeChanged)

public:
    explicit View(ViewInfo info);

    /// Shows it, makes it the current screen and empties the back slot.
    virtual void Enable();
    /// Hides it and stops speech. It stays the current screen until another is enabled.
    virtual void Disable();
    /// These two only lend the display to a picker and take it back.
    virtual void Hide();
    virtual void Show();
    /// A screen with an edit mode overrides this: it calls `SetEditMode`, does its own work and calls the base last.
    virtual void EditMode();
    /// Switches the full-screen mode and builds the screen anew.
    void ChangeView();

    [[nodiscard]] const ViewInfo& Info() const { return info_; }
    [[nodiscard]] const QList<MenuAction*>& Menu() const { return menu_; }
    [[nodiscard]] bool IsActive() const { return item_.IsShown(); }
    [[nodiscard]] bool InEditMode() const { return inEditMode_; }
    [[nodiscard]] bool InFullscreenMode() const { return fullscreenMode_; }
    /// Null until it is first shown.
    [[nodiscard]] QQuickItem* Item() const { return item_.Item(); }

    void SetEditMode(bool inEditMode);
    /// Appends a tool to the menu that the bar offers for this screen.
    MenuAction& AddMenuAction(const QString& icon, const QString& caption, VoidMethod action);
    /// The screen's own help steps, which the context help opens on. Their elements may be items of its QML.
    [[nodiscard]] const QList<TutorialStep>& TutorialList() const { return tutorialList_; }
    /// The address of its help, which the scene knows and the screen does not. Set it before the screen is shown.
    void SetTutorialLink(QString address) { info_.tutorialLink = std::move(address); }
    void SetTutorialList(QList<TutorialStep> steps) { tutorialList_ = std::move(steps); }

signals:
    void editModeChanged();
    void fullscreenModeChanged();
    void activeChanged();

private:
    void SetActive(bool active);

    ViewInfo info_;
    LazyItem item_;
    QList<MenuAction*> menu_;
    QList<TutorialStep> tutorialList_;
    bool inEditMode_ = false;
    bool fullscreenMode_ = false;
};

}  // namespace ovra
