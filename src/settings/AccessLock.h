#pragma once

#include <QObject>
#include <QVariant>

#include "framework/scene/Callbacks.h"

namespace ovra {

/// The settings of the access lock and the rules between them: the lock is on only with a password that was typed
/// twice.
class AccessLock : public QObject {
public:
    static constexpr int kLongestPassword = 20;

    void PrepareAuthSettings();

private:
    void OnAuthorizationChanged();
    void CheckPasswordNotEmpty();
    void ConfirmPassword(const QVariant& value, VoidMethod callback);
    /// Registers both settings, and mirrors the lock in the preference that guarded buttons read.
    void Put(bool locked, const QString& password);

    bool locked_ = false;
    bool lockedAtOpening_ = false;
    QString passwordAtOpening_;
};

}  // namespace ovra
