#pragma once

#include <map>
#include <optional>

#include <QObject>

#include "data/images/ImageHandle.h"
#include "data/images/ImageSize.h"
#include "framework/scene/Callbacks.h"

namespace ovra {

/// The decoded pictures. Everything that shows the same picture at the same level shares one, which is read and
/// decoded off the frame thread and outlives its last viewer by a few frames.
class TextureCache : public QObject {
public:
    /// Names the request, not the file, which may come from a smaller level.
    struct Key {
        QString name;
        ImageSize size = ImageSize::_150;
        float threshold = 0;

        bool operator<(const Key& other) const;
    };

    /// How to make a picture right now.
    struct Source {
        QString path;
        /// Set for a picture that is drawn in black and white.
        std::optional<float> threshold;
        bool urgent = false;
    };
    using SourceLookup = std::function<Source(const Key&)>;

    explicit TextureCache(SourceLookup sourceOf) : sourceOf_(std::move(sourceOf)) {}

    /// See `ImageUtility::AddImage`.
    ImageHandle Show(const Key& key, Texture2DMethod show, BoolMethod callback);
    /// Makes these pictures anew. Their viewers keep the old ones meanwhile.
    void Reload(const std::function<bool(const QString& name)>& isAffected);
    [[nodiscard]] QImage Find(const QString& name, ImageSize size) const;

private:
    struct Viewer;

    struct Texture {
        /// The file last asked for; empty when there was none.
        QString path;
        QImage picture;
        QList<std::weak_ptr<Viewer>> viewers;
        /// Lives while a load is wanted. Dropping it cancels the load.
        std::shared_ptr<void> loading;
        bool killerStarted = false;
    };

    void Load(const Key& key, const Source& source);
    void Arrive(const Key& key, const QImage& picture);
    void Release(const Key& key);
    void KillLater(const Key& key);

    SourceLookup sourceOf_;
    std::map<Key, Texture> textures_;
};

}  // namespace ovra
