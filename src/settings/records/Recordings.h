#pragma once

#include <QString>

// Where the user's recordings live. Tables also come from other people, so a stored path proves nothing.
namespace ovra::recordings {

/// The folder's name inside the data folder.
inline constexpr auto kFolderName = "Audios";

[[nodiscard]] QString Folder();
/// A path in the folder that no recording has yet.
[[nodiscard]] QString NewPath();
/// Whether the path names a file inside the folder. Any other is never played, measured, shared or deleted.
[[nodiscard]] bool Exists(const QString& path);

}  // namespace ovra::recordings
