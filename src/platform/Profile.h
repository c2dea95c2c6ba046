#pragma once

#include <QString>

#include "platform/Published.h"

namespace ovra {

/// The places where one user's files live.
struct ProfilePaths {
    QString data;
    /// Shared storage: what the user is meant to find, such as backups and printed boards.
    QString storage;
    QString downloads;
    QString gallery;
    QString preferences;
    QString service;

    /// Everything under one folder.
    [[nodiscard]] static ProfilePaths Under(const QString& folder);
    /// The desktop's usual places.
    [[nodiscard]] static ProfilePaths Standard();
};

/// The profile that this process runs on.
class Profile : public Published<Profile> {
public:
    /// Creates the data folder.
    explicit Profile(ProfilePaths paths);

    [[nodiscard]] static const ProfilePaths& Paths() { return Instance()->paths_; }
    /// The data folder joined with `name`.
    [[nodiscard]] static QString DataPath(const QString& name);

private:
    ProfilePaths paths_;
};

}  // namespace ovra
