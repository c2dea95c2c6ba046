#pragma once

#include <optional>

#include <QSet>

#include "data/images/ImageHandle.h"
#include "data/images/ImageSize.h"
#include "data/images/TextureCache.h"
#include "framework/files/IO.h"
#include "framework/scene/SefuBehaviour.h"

namespace ovra {

class Pictogram;

/// The image store: where the symbols' pictures lie, and the way to show one. Server pictures and the user's own lie
/// in two folder trees, and the name alone decides which.
class ImageUtility : public SefuBehaviour, public Published<ImageUtility> {
public:
    using ImageSize = ovra::ImageSize;
    /// In the order of the choices of the setting "picsColors".
    enum class MaterialType { Normal, BlackAndWhite };

    struct PictureFile {
        QString path;
        ImageSize size;
    };

    /// Creates the two folders.
    ImageUtility();

    void OnAppStart() override;

    [[nodiscard]] static QStringList ImageSizesPaths();
    [[nodiscard]] static QString ServerImagesPath();
    [[nodiscard]] static QString CustomImagesPath();
    [[nodiscard]] static bool ServerImagesReco(const QString& name);
    /// False for a name that is empty or could lead out of its folder. All paths of such a name are empty.
    [[nodiscard]] static bool IsPictureName(const QString& name);

    [[nodiscard]] static QString GetServerImagePath(const QString& name, ImageSize size);
    [[nodiscard]] static QString GetCustomImagePath(const QString& name, ImageSize size);
    /// Relative to `CustomImagesPath`.
    [[nodiscard]] static QString GetLocalCustomImagePath(const QString& name, ImageSize size);
    [[nodiscard]] static QString GetImagePath(const QString& name, ImageSize size);
    /// The largest file at or below `size`.
    [[nodiscard]] static std::optional<PictureFile> GetBestImage(const QString& name, ImageSize size);
    /// Its path; empty when there is none.
    [[nodiscard]] static QString GetBestImagePath(const QString& name, ImageSize size);

    /// Whether the smallest level exists. A picture once found is remembered, so this is cheap.
    [[nodiscard]] static bool HasPicture(const QString& name);
    /// To be called after picture files were deleted other than by `DeleteImageFile`.
    static void ForgetKnownPictures();
    static void DeleteImageFile(const QString& name);

    /// `show` gets the picture once it is ready, inside this call when it is cached, and again whenever it changes.
    /// A null picture means that there is none. `callback` follows the first `show` and tells which it was.
    static ImageHandle AddImage(const Pictogram& pictogram, Texture2DMethod show, BoolMethod callback = {},
                                ImageSize desiredSize = ImageSize::_150);
    /// The level for a cell of a grid.
    [[nodiscard]] static ImageSize SizeForCell(double cellHeight, double canvasHeight,
                                               ImageSize smallSize = ImageSize::_150,
                                               ImageSize bigSize = ImageSize::_400);
    /// Reloads a picture whose files were rewritten, at every level on show.
    static void ForceTextureUpdate(const Pictogram& pictogram);
    /// Null when it is not cached.
    [[nodiscard]] static QImage GetExistingTexture(const QString& name, ImageSize size);

    /// How server pictures are drawn. Own pictures always keep their colours.
    [[nodiscard]] static MaterialType GetColorMode();
    /// 1000 pixels high. A failure is shown to the user and answers a null picture.
    static void GetBlackAndWhiteTexture(const QObject* owner, const Pictogram& pictogram, Texture2DMethod callback);

    /// Queues a read of the best file's bytes. False, and no callback, when there is no file.
    static bool GetTextureSeparated(const QObject* owner, const Pictogram& pictogram, IO::BytesObjMethod callback,
                                    ImageSize size = ImageSize::_150, IO::Tag tag = {});
    /// The same by name; answers the level found.
    static std::optional<ImageSize> AddRequest(const QObject* owner, const QString& name, IO::BytesObjMethod callback,
                                               ImageSize size = ImageSize::_1000, IO::Tag tag = {},
                                               bool highPriority = false);

private:
    [[nodiscard]] static TextureCache::Source SourceOf(const TextureCache::Key& key);

    QSet<QString> knownPictures_;
    TextureCache textures_;
};

}  // namespace ovra
