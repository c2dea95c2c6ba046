#pragma once

// The parameters of a package's header (see docs/formats.md). Every value is a text.
namespace ovra::package {

inline constexpr auto kTableName = "cmdViewName";
inline constexpr auto kTable = "cmdView";
inline constexpr auto kViewName = "drtName";
inline constexpr auto kViewCategory = "drtCategory";
inline constexpr auto kView = "drt";
inline constexpr auto kSymbols = "pics";
/// One path for each of the symbols.
inline constexpr auto kPictures = "imgs";
inline constexpr auto kRecordings = "auds";

/// The folder of the data folder into which a package is unpacked while it is imported.
inline constexpr auto kImportFolder = "IMPORT";

}  // namespace ovra::package
