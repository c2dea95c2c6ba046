#pragma once

#include <memory>

#include <QLockFile>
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

    /// From here on, what this process makes is readable by the user alone.
    static void KeepPrivate();
    /// A picture or a printout is made to be shared: it, and the folders that lead to it from `root`, get the modes
    /// that the user's own mask gives them, as in any other program.
    static void MakeShareable(const QString& file, const QString& root);
    /// Makes the data folder and holds its lock, so that a second process cannot run on the same profile; none while
    /// another holds it. What it makes, the profile's own folder included, is the user's alone.
    [[nodiscard]] static std::unique_ptr<QLockFile> Claim(const ProfilePaths& paths);

private:
    ProfilePaths paths_;
};

}  // namespace ovra
