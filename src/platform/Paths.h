#pragma once

#include <optional>

#include <QString>

// Joining paths, and keeping names that come from outside within their folder.
namespace ovra {

/// Puts one "/" between the two. An empty folder, or a name that begins with a separator, gives the name alone.
/// Also joins web addresses.
[[nodiscard]] QString JoinPath(const QString& folder, const QString& name);

/// `folder` joined with a name from outside; none when the name is empty or rooted, or has a ".." step.
/// Both "/" and "\" count as separators.
[[nodiscard]] std::optional<QString> JoinInside(const QString& folder, const QString& name);

/// Whether `path` lies below `folder` once ".." steps and links are resolved. The path need not exist.
[[nodiscard]] bool IsInside(const QString& folder, const QString& path);

}  // namespace ovra
