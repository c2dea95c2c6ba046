/*
 * Shows symbols' pictures through one texture cache and applies the colour setting to them.
 * AddImage makes a cache key of name, size and threshold, and SourceOf, given to the cache at
 * construction, turns such a key into a file and a rendering. Black-and-white rendering in the
 * cache concerns server pictures alone; GetBlackAndWhiteTexture renders any symbol's picture on
 * request, outside the cache.
 */
#include "data/images/ImageUtility.h"

#include <QDir>

#include "data/images/Pictures.h"
#include "data/symbols/Pictogram.h"
#include "framework/scene/Async.h"
#include "framework/scene/Notices.h"
#include "settings/Settings.h"
#include "settings/language/Lang.h"

namespace ovra {
namespace {

constexpr auto kColorSetting = "picsColors";
/// A cell taller than this share of its canvas gets the bigger level.
constexpr double kBigCellShare = 0.33;
constexpr int kRenderedHeight = 1000;

}  // namespace

ImageUtility::ImageUtility() : textures_(SourceOf) {
    QDir().mkpath(ServerImagesPath());
    QDir().mkpath(CustomImagesPath());
}

void ImageUtility::OnAppStart() {
    // SourceOf reads the colour mode anew, so reloading is enough to apply a change. The user's
    // own pictures look the same in both modes and are left alone.
    Settings::AddChangedEventListener(
        this, [this] { textures_.Reload(ServerImagesReco); }, kColorSetting);
}

ImageHandle ImageUtility::AddImage(const Pictogram& pictogram, Texture2DMethod show, BoolMethod callback,
                                   ImageSize desiredSize) {
    const QString name = pictogram.GetImage();
    // Own pictures are not rendered by threshold, so a constant 0 keeps the threshold from telling
    // their keys apart.
    const float threshold = ServerImagesReco(name) ? pictogram.GetTreshold() : 0;
    return Instance()->textures_.Show({name, desiredSize, threshold}, std::move(show), std::move(callback));
}

ImageSize ImageUtility::SizeForCell(double cellHeight, double canvasHeight, ImageSize smallSize, ImageSize bigSize) {
    // A cell of 300 on a canvas of 600 has a share of 0.5 and gets bigSize; one of 150 has 0.25
    // and gets smallSize. A canvas without height also gives smallSize, before any division.
    return canvasHeight > 0 && cellHeight / canvasHeight > kBigCellShare ? bigSize : smallSize;
}

void ImageUtility::ForceTextureUpdate(const Pictogram& pictogram) {
    Instance()->textures_.Reload([name = pictogram.GetImage()](const QString& cached) { return cached == name; });
}

QImage ImageUtility::GetExistingTexture(const QString& name, ImageSize size) {
    return Instance()->textures_.Find(name, size);
}

ImageUtility::MaterialType ImageUtility::GetColorMode() {
    const bool isOn = Settings::GetVariantsObjCurrentID(kColorSetting) == static_cast<int>(MaterialType::BlackAndWhite);
    return isOn ? MaterialType::BlackAndWhite : MaterialType::Normal;
}

void ImageUtility::GetBlackAndWhiteTexture(const QObject* owner, const Pictogram& pictogram, Texture2DMethod callback) {
    // Path and threshold are taken now, by value, so the rendering never touches the symbol, which
    // may change or go meanwhile.
    const auto render = [path = GetBestImagePath(pictogram.GetImage(), ImageSize::_1000),
                         threshold = pictogram.GetTreshold()] {
        const QImage picture = ReadPicture(path);
        // A picture that cannot be read passes on as a null image; the user is then told, and the
        // callback still runs with it.
        if (picture.isNull()) {
            return QImage();
        }
        return ToBlackAndWhite(picture.scaledToHeight(kRenderedHeight, Qt::SmoothTransformation), threshold);
    };
    Async::Promptly(owner, Async::Lane::Ordinary, render, [callback = std::move(callback)](const QImage& picture) {
        if (picture.isNull()) {
            Notices::Instance()->Inform(Lang::Get("attention"), Lang::Get("operationFailed"));
        }
        callback(picture);
    });
}

bool ImageUtility::GetTextureSeparated(const QObject* owner, const Pictogram& pictogram, IO::BytesObjMethod callback,
                                       ImageSize size, IO::Tag tag) {
    const QString name = pictogram.GetImage();
    // False means that no file was found and the callback will not come. Server pictures are read
    // with high priority.
    return AddRequest(owner, name, std::move(callback), size, tag, ServerImagesReco(name)).has_value();
}

TextureCache::Source ImageUtility::SourceOf(const TextureCache::Key& key) {
    const bool fromServer = ServerImagesReco(key.name);
    TextureCache::Source source{.path = GetBestImagePath(key.name, key.size), .urgent = fromServer};
    // In every other case the source's threshold keeps its default.
    if (fromServer && GetColorMode() == MaterialType::BlackAndWhite) {
        source.threshold = key.threshold;
    }
    return source;
}

}  // namespace ovra
