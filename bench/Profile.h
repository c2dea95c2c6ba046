#pragma once

#include "platform/Profile.h"

// The profiles that the probes start from.
namespace ovra::bench {

/// The files below the folder, in all its subfolders.
[[nodiscard]] int CountFiles(const QString& folder);

/// A new profile in that folder whose interface speaks Polish, as the probes find controls by their Polish names.
ProfilePaths NewPolishProfile(const QString& folder);

}  // namespace ovra::bench
