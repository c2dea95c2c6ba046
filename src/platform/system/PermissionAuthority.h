#pragma once

#include <functional>

#include <QStringList>

namespace ovra {

/// The system's run-time permissions.
class PermissionAuthority {
public:
    virtual ~PermissionAuthority() = default;

    [[nodiscard]] virtual bool IsGranted(const QString& permission) const = 0;
    /// Asks the user. `done` comes when the request is over, whatever the answers.
    virtual void Request(const QStringList& permissions, std::function<void()> done) = 0;
};

/// For systems that ask for no permission.
class GrantingAuthority : public PermissionAuthority {
public:
    [[nodiscard]] bool IsGranted(const QString& /*permission*/) const override { return true; }
    void Request(const QStringList& /*permissions*/, std::function<void()> done) override { done(); }
};

}  // namespace ovra
