#pragma once

#include <QString>

namespace ovra::test {

/// A file or folder of the source tree.
[[nodiscard]] QString SourcePath(const QString& relative);
/// A program of this build.
[[nodiscard]] QString ProgramPath(const QString& name);

}  // namespace ovra::test
