/*
 * Turns a picture's name and level into a path and finds which files exist. The name alone decides
 * between the server's tree and the user's, and each tree has one folder per level. GetBestImage
 * is the common search behind the path lookup and AddRequest. HasPicture remembers the names it
 * has found, so that set must be cleared or corrected when files go.
 */
#include "data/images/ImageUtility.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

// The half of the image store that knows the files.
namespace ovra {
namespace {

constexpr qsizetype kShortestServerName = 4;

QString PathUnder(const QString& tree, const QString& name, ImageSize size) {
    // A refused name gives an empty path, which IsFile then counts as no file.
    return ImageUtility::IsPictureName(name) ? JoinPath(tree, JoinPath(FolderOf(size), name)) : QString();
}

bool IsFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

}  // namespace

QStringList ImageUtility::ImageSizesPaths() {
    QStringList folders;
    for (const ImageSize size : kImageSizes) {
        folders.append(FolderOf(size));
    }
    return folders;
}

QString ImageUtility::ServerImagesPath() {
    return Profile::DataPath("Images");
}

QString ImageUtility::CustomImagesPath() {
    return Profile::DataPath("CustomImages");
}

bool ImageUtility::ServerImagesReco(const QString& name) {
    // "P123" counts as a server name, while "P12" is too short and "p123" has a small letter; both
    // are looked up among the user's pictures.
    return name.size() >= kShortestServerName && name.startsWith('P');
}

bool ImageUtility::IsPictureName(const QString& name) {
    // The name must be a single path component, so that the joined path stays inside its level's
    // folder. Two dots in a row are refused anywhere, even in "a..b".
    return !name.isEmpty() && name != "." && !name.contains("..") && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar::Null);
}

QString ImageUtility::GetServerImagePath(const QString& name, ImageSize size) {
    return PathUnder(ServerImagesPath(), name, size);
}

QString ImageUtility::GetCustomImagePath(const QString& name, ImageSize size) {
    return PathUnder(CustomImagesPath(), name, size);
}

QString ImageUtility::GetLocalCustomImagePath(const QString& name, ImageSize size) {
    return PathUnder({}, name, size);
}

QString ImageUtility::GetImagePath(const QString& name, ImageSize size) {
    return ServerImagesReco(name) ? GetServerImagePath(name, size) : GetCustomImagePath(name, size);
}

std::optional<ImageUtility::PictureFile> ImageUtility::GetBestImage(const QString& name, ImageSize size) {
    // Searches from the wanted level downwards and never above it: for _400 it tries 400, 150 and
    // 50. The level found is returned too, as it may be smaller than the one asked for.
    for (int index = static_cast<int>(size); index >= 0; --index) {
        const auto level = static_cast<ImageSize>(index);
        if (const QString path = GetImagePath(name, level); IsFile(path)) {
            return PictureFile{path, level};
        }
    }
    return std::nullopt;
}

QString ImageUtility::GetBestImagePath(const QString& name, ImageSize size) {
    const auto file = GetBestImage(name, size);
    return file ? file->path : QString();
}

bool ImageUtility::HasPicture(const QString& name) {
    QSet<QString>& known = Instance()->knownPictures_;
    if (known.contains(name)) {
        return true;
    }
    // A missing picture is not remembered: a download or a copy may bring it at any moment.
    const bool exists = IsFile(GetImagePath(name, ImageSize::_50));
    if (exists) {
        known.insert(name);
    }
    return exists;
}

void ImageUtility::ForgetKnownPictures() {
    Instance()->knownPictures_.clear();
}

void ImageUtility::DeleteImageFile(const QString& name) {
    for (const ImageSize size : kImageSizes) {
        if (const QString path = GetImagePath(name, size); IsFile(path)) {
            IO::Remove({path});
        }
    }
    // Without this HasPicture would go on answering true for the deleted name.
    Instance()->knownPictures_.remove(name);
    // The name may be given to a new symbol, which must not get the old picture from the cache.
    Instance()->textures_.Reload([&](const QString& cached) { return cached == name; });
}

std::optional<ImageSize> ImageUtility::AddRequest(const QObject* owner, const QString& name,
                                                  IO::BytesObjMethod callback, ImageSize size, IO::Tag tag,
                                                  bool highPriority) {
    const auto file = GetBestImage(name, size);
    // With no file nothing is requested and the callback is dropped, so the caller must check for
    // an empty result.
    if (!file) {
        return std::nullopt;
    }
    IO::AddRequest(owner, file->path, std::move(callback), tag, highPriority);
    return file->size;
}

}  // namespace ovra
