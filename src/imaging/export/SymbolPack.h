#pragma once

#include <functional>
#include <optional>

#include <QImage>
#include <QList>
#include <QSet>
#include <QStringList>

// The pack of the built-in symbols: which picture goes to which file, and how each is drawn. Plain rules that need
// neither a window nor the frame thread.
namespace ovra::pack {

/// What the pack needs to know of one symbol.
struct SymbolInfo {
    /// In the current database language.
    QString name;
    /// Empty when it has no picture.
    QString image;
    QList<int> children;
};

/// Answers none for an id that names no symbol.
using SymbolLookup = std::function<std::optional<SymbolInfo>(int id)>;
/// The picture files to try for a picture name, best first.
using PictureFiles = std::function<QStringList(const QString& image)>;

/// One file of the pack.
struct PackFile {
    /// Relative to the pack's folder, with ".jpg".
    QString target;
    QStringList sources;
    /// How many visits of the walk wrote this file: a later symbol of the same name replaces the earlier one's
    /// picture, and both count.
    int visits = 1;
    QSet<int> symbols;
};

struct PackPlan {
    /// Relative to the pack's folder, parents before their members.
    QStringList folders;
    QList<PackFile> files;
    /// Symbols that were passed over because they have no picture, for the log.
    QStringList withoutPicture;
};

/// The pack's picture side, as the information file states it.
inline constexpr int kPackSide = 400;
inline constexpr auto kInformationFile = "symbole - informacje.txt";

/// A symbol's name as a file or folder name: in lower case, with "\" and "/" spoken as " lub " and "?" left out.
/// A name that would be no name at all here ("", "." or "..") becomes the symbol's id, and a long one is shortened
/// so that the file name stays within what a file system takes.
[[nodiscard]] QString PackName(const QString& name, int id);

/// Walks the catalogs below `rootID` in their order: a catalog becomes a folder with its own picture named
/// "folder <name>.jpg", any other symbol a file. Own symbols (negative ids) are left out with all below them, and a
/// catalog that holds one of its own ancestors is not entered again.
[[nodiscard]] PackPlan CreateDirsForPics(int rootID, const SymbolLookup& lookup, const PictureFiles& pictureFiles);

/// The picture laid on white and fully opaque, with `logo` blended over it by the logo's alpha. The logo's bottom
/// left corner lies on the picture's; where the logo has no pixels the picture stays as it is.
[[nodiscard]] QImage PutImage(const QImage& picture, const QImage& logo);

/// The head of the information file, before the listing.
[[nodiscard]] QString InformationHead(int uniqueSymbols, int files);
/// The listing of a folder: a line for each file, then each subfolder followed by its own listing one tab further in.
[[nodiscard]] QString FillDirToInfFile(const QString& folder, int depth = 0);

}  // namespace ovra::pack
