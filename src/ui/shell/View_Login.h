#pragma once

#include "ui/shell/View.h"

namespace ovra {

/// The start-up screen. It finds out who the user is, asking once, has the symbols loaded and opens the home menu.
class View_Login : public ovra::View, public Published<View_Login> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(QString userID MEMBER userID_ CONSTANT)
    /// Whether the user has to sign in.
    Q_PROPERTY(bool asking MEMBER asking_ NOTIFY changed)
    /// Whether a login request is under way.
    Q_PROPERTY(bool waiting MEMBER waiting_ NOTIFY changed)

public:
    /// Loads and synchronises the symbols, and answers whether they are there.
    using DataLoader = std::function<void(const QObject* owner, BoolMethod done)>;

    View_Login(const QString& deviceIdentifier, DataLoader loadData);

    void OnAppStart() override;
    void Enable() override;

    Q_INVOKABLE void LoginButton();
    Q_INVOKABLE void Exit();

signals:
    /// The symbols are loaded and the home menu is open.
    void started();
    void changed();

private:
    void SendLogin(const QString& login);
    void LoginCallback(bool success, const QString& answer);
    void LoginFailed();
    void AppSync();
    void AppSyncResult(bool result);

    QString userID_;
    DataLoader loadData_;
    bool asking_ = false;
    bool waiting_ = false;
    /// Whether the user has been here before, and so may know where a module's tile is.
    bool returning_ = false;
};

}  // namespace ovra
