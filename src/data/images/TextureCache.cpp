/*
 * Shares decoded pictures among their viewers, in a map from key to entry. `Show` adds a viewer
 * and answers from the entry or starts a load; `Arrive` stores the result and tells the viewers.
 * Entries hold viewers weakly: a viewer dies with its handle, and its destructor calls `Release`,
 * which drops an unused entry at once or some frames later. A load is wanted while the token in
 * its entry lives.
 */
#include "data/images/TextureCache.h"

#include <tuple>

#include "data/images/Pictures.h"
#include "framework/scene/Async.h"
#include "framework/scene/CommonManager.h"
#include "platform/Shielded.h"

namespace ovra {
namespace {

/// Long enough for a board that is refreshed to find its pictures again.
constexpr Frames kGrace{5};

}  // namespace

/// What a handle owns.
struct TextureCache::Viewer {
    Viewer(TextureCache* cache, Key key, Texture2DMethod show, BoolMethod callback)
        : cache(cache), key(std::move(key)), show(std::move(show)), callback(std::move(callback)) {}

    ~Viewer() {
        if (cache) {
            cache->Release(key);
        }
    }

    /// Either callback may release the handle, so neither runs from inside the viewer.
    static void Tell(const std::weak_ptr<Viewer>& whom, const QImage& picture) {
        auto viewer = whom.lock();
        if (!viewer) {
            return;
        }
        // Copied out, and the lock let go, so that this function does not keep the viewer alive
        // when a callback drops the handle. Taking `callback` out makes it run once, however often
        // the picture changes.
        const Texture2DMethod show = viewer->show;
        const BoolMethod callback = std::exchange(viewer->callback, {});
        viewer.reset();

        show(picture);
        if (callback && !whom.expired()) {
            callback(!picture.isNull());
        }
    }

    QPointer<TextureCache> cache;
    Key key;
    Texture2DMethod show;
    BoolMethod callback;
};

bool TextureCache::Key::operator<(const Key& other) const {
    return std::tie(name, size, threshold) < std::tie(other.name, other.size, other.threshold);
}

ImageHandle TextureCache::Show(const Key& key, Texture2DMethod show, BoolMethod callback) {
    const auto viewer = std::make_shared<Viewer>(this, key, std::move(show), std::move(callback));
    Texture& texture = textures_[key];
    texture.viewers.append(viewer);

    const bool hasFile = !texture.path.isEmpty();
    if (hasFile && texture.loading) {
        return ImageHandle(viewer);
    }
    if (const QImage picture = texture.picture; hasFile && !picture.isNull()) {
        Viewer::Tell(viewer, picture);
        return ImageHandle(viewer);
    }
    // Reached by a new entry, by one that had no file, and by one whose file gave no picture; the
    // source is asked again, as the files may have changed.
    if (const Source source = sourceOf_(key); !source.path.isEmpty()) {
        Load(key, source);
        return ImageHandle(viewer);
    }
    Viewer::Tell(viewer, {});
    // The viewer dies here, and `Release` drops the entry unless others still view it.
    return {};
}

void TextureCache::Reload(const std::function<bool(const QString&)>& isAffected) {
    std::erase_if(textures_,
                  [&](const auto& entry) { return entry.second.viewers.isEmpty() && isAffected(entry.first.name); });
    for (const auto& [key, texture] : textures_) {
        if (isAffected(key.name)) {
            Load(key, sourceOf_(key));
        }
    }
}

QImage TextureCache::Find(const QString& name, ImageSize size) const {
    // The threshold is not compared; of several entries the one with the lowest is found.
    const auto found = std::ranges::find_if(
        textures_, [&](const auto& entry) { return entry.first.name == name && entry.first.size == size; });
    return found == textures_.end() ? QImage() : found->second.picture;
}

void TextureCache::Load(const Key& key, const Source& source) {
    Texture& texture = textures_.at(key);
    texture.path = source.path;
    // Replacing the token lets the former one expire, so of two loads for one key only the later
    // arrives.
    texture.loading = std::make_shared<bool>();
    const std::weak_ptr<void> wanted = texture.loading;
    const auto make = [wanted, source] {
        const QImage picture = wanted.expired() ? QImage() : ReadPicture(source.path);
        return source.threshold ? ToBlackAndWhite(picture, *source.threshold) : picture;
    };
    Async::Promptly(this, source.urgent ? Async::Lane::Urgent : Async::Lane::Ordinary, make,
                    [this, key, wanted](const QImage& picture) {
                        if (!wanted.expired()) {
                            Arrive(key, picture);
                        }
                    });
}

void TextureCache::Arrive(const Key& key, const QImage& picture) {
    Texture& texture = textures_.at(key);
    // Cleared before anyone is told: a `Show` from inside a callback would otherwise wait for a
    // load that is over.
    texture.loading.reset();
    texture.picture = picture;
    // A copy, since a callback that releases its handle changes the list and may erase the entry.
    for (const std::weak_ptr<Viewer>& viewer : QList(texture.viewers)) {
        RunShielded([&] { Viewer::Tell(viewer, picture); });
    }
}

void TextureCache::Release(const Key& key) {
    Texture& texture = textures_.at(key);
    // The viewer whose destructor calls this has expired already, so it goes too.
    texture.viewers.removeIf([](const std::weak_ptr<Viewer>& viewer) { return viewer.expired(); });
    if (!texture.viewers.isEmpty()) {
        return;
    }
    if (texture.loading || texture.picture.isNull()) {
        textures_.erase(key);
    } else if (!std::exchange(texture.killerStarted, true)) {
        KillLater(key);
    }
}

// The wait is not restarted: an entry released at frame 0, shown again at 2 and released at 4 goes
// at 5. If it has a viewer at that moment it stays, and its next release starts a new wait.
void TextureCache::KillLater(const Key& key) {
    const auto kill = [this, key] {
        const auto found = textures_.find(key);
        if (found == textures_.end()) {
            return;
        }
        found->second.killerStarted = false;
        if (found->second.viewers.isEmpty()) {
            textures_.erase(found);
        }
    };
    CommonManager::Schedule(this, kill, kGrace);
}

}  // namespace ovra
