/*
 * Holds what a menu tool shows and the callback it runs. The setters share one template, which
 * stores the value, emits the common change signal if the value differs, and returns the tool so
 * that calls can be chained. Run only calls the callback; the flags are state that the QML reads.
 */
#pragma once

#include <QObject>
#include <QQmlEngine>

#include "framework/scene/Callbacks.h"

namespace ovra {

/// One tool in a screen's menu.
class MenuAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
    Q_PROPERTY(QString icon MEMBER icon_ CONSTANT)
    Q_PROPERTY(QString caption MEMBER caption_ NOTIFY changed)
    Q_PROPERTY(bool enabled MEMBER enabled_ NOTIFY changed)
    Q_PROPERTY(bool visible MEMBER visible_ NOTIFY changed)
    Q_PROPERTY(bool checked MEMBER checked_ NOTIFY changed)
    Q_PROPERTY(bool guarded MEMBER guarded_ NOTIFY changed)

public:
    /// `icon` is a property's name in `Icons`, `caption` a Polish source.
    MenuAction(QString icon, QString caption, VoidMethod action, QObject* parent);

    MenuAction& SetCaption(const QString& caption) { return Set(caption_, caption); }
    MenuAction& SetEnabled(bool enabled) { return Set(enabled_, enabled); }
    MenuAction& SetVisible(bool visible) { return Set(visible_, visible); }
    MenuAction& SetChecked(bool checked) { return Set(checked_, checked); }
    /// Puts the access lock before it.
    MenuAction& SetGuarded(bool guarded = true) { return Set(guarded_, guarded); }

    void Run() const { action_(); }

signals:
    void changed();

private:
    template <typename T>
    MenuAction& Set(T& field, const T& value) {
        // std::exchange writes the new value and hands back the old one: setting checked_ to true
        // twice emits once, as the second call compares true with true.
        if (std::exchange(field, value) != value) {
            emit changed();
        }
        return *this;
    }

    QString icon_;
    QString caption_;
    VoidMethod action_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    bool guarded_ = false;
};

}  // namespace ovra
