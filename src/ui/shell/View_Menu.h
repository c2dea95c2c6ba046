#pragma once

#include <QImage>

#include "ui/shell/View.h"

namespace ovra {

/// A module's tile on the home menu.
struct HomeModule {
    enum class Page { Main, Second };

    /// A property's name in `Icons`.
    QString icon;
    /// A Polish source.
    QString caption;
    /// Runs after the home menu was disabled.
    VoidMethod open;
    Page page = Page::Main;
    /// Lower values come first on their page.
    int order = 0;
    /// A no/yes setting that hides the tile while it says no.
    QString visibilitySetting;
    bool guarded = false;
    /// A number shown on the tile, asked for whenever the menu opens.
    std::function<int()> count;
};

/// The home screen: who is signed in, and two pages of the modules that have registered.
class View_Menu : public ovra::View, public Published<View_Menu> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(QString userName MEMBER userName_ NOTIFY changed)
    Q_PROPERTY(QVariantList tiles READ Tiles NOTIFY changed)
    Q_PROPERTY(bool secondPage MEMBER secondPage_ NOTIFY changed)
    Q_PROPERTY(bool hasSecondPage READ HasSecondPage NOTIFY changed)
    Q_PROPERTY(bool hasKeyboard READ HasKeyboard NOTIFY changed)
    Q_PROPERTY(bool hasHelp READ HasHelp NOTIFY changed)
    Q_PROPERTY(QImage avatar MEMBER avatar_ NOTIFY avatarChanged)

public:
    View_Menu();

    void Register(HomeModule module);
    /// A tile with the screen's own icon and title that enables it. The rest is taken from `module`.
    void Register(View& view, HomeModule module = {});
    /// Shows the keyboard button. `toggle` opens a free keyboard, or cancels the open one.
    void RegisterKeyboard(VoidMethod toggle);
    /// Shows the help button, which runs `open` after the home menu was disabled.
    void RegisterHelp(VoidMethod open);
    /// Whether some module names this as its `visibilitySetting`.
    [[nodiscard]] bool HasModuleShownBy(const QString& setting) const;

    void Enable() override;
    void Disable() override;

    Q_INVOKABLE void Open(int module);
    /// Activates the home menu's control at that point of the scene once the menu is laid out, as a tap there would.
    /// For a tap that came while the menu was not yet on show.
    void TapWhenShown(QPointF point);
    Q_INVOKABLE void ShowPage(bool second);
    /// A finished drag, as its end minus its start.
    Q_INVOKABLE void Swipe(QPointF distance);
    Q_INVOKABLE void ShowKeyboard();
    Q_INVOKABLE void Help();
    Q_INVOKABLE void Exit();

signals:
    void changed();
    void avatarChanged();

private:
    void TapWhenShown(QPointF point, int framesToLayOut, int framesToWait);

    [[nodiscard]] QList<int> OfferedOn(HomeModule::Page page) const;
    [[nodiscard]] QVariantList Tiles() const;
    [[nodiscard]] bool HasSecondPage() const { return !OfferedOn(HomeModule::Page::Second).isEmpty(); }
    [[nodiscard]] bool HasKeyboard() const { return toggleKeyboard_ != nullptr; }
    [[nodiscard]] bool HasHelp() const { return openHelp_ != nullptr; }
    void LoadAvatar();
    void SetAvatar(const QImage& avatar);

    QList<HomeModule> modules_;
    VoidMethod toggleKeyboard_;
    VoidMethod openHelp_;
    QString userName_;
    QImage avatar_;
    bool secondPage_ = false;
};

}  // namespace ovra
