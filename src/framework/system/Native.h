#pragma once

#include <QObject>

#include "framework/scene/Callbacks.h"
#include "platform/Published.h"
#include "platform/system/SystemDevices.h"

namespace ovra {

/// Pictures to and from the device, and its permissions. A callback is dropped when its owner has died.
class Native : public QObject, public Published<Native> {
    Q_OBJECT

public:
    /// Each delivers once: a null image when nothing was taken or chosen, or when it cannot be read.
    struct LoadImage {
        using PathsMethod = std::function<void(bool ok, const QStringList& paths)>;

        static void FromCamera(const QObject* owner, Texture2DMethod callback);
        static void FromGallery(const QObject* owner, Texture2DMethod callback);
        static void MultiFromGallery(const QObject* owner, PathsMethod callback);
    };

    struct SaveImage {
        /// Into the gallery's album, as JPEG or PNG by the name's extension. A name that is taken gets a number.
        static void Texture(const QObject* owner, const QImage& texture, const QString& filename, BoolMethod callback);
    };

    struct Share {
        static constexpr auto ScreenshotName = "screenshot.png";

        /// Tells the user how it went. `callback` is called inside this call, also after a failure.
        static void Image(const QImage& texture, const QString& message, const QString& caption,
                          const VoidMethod& callback = {});
    };

    struct Permissions {
        using MissingMethod = std::function<void(const QStringList& missing)>;

        /// Asks for those that are missing, and then calls back with them whatever the user answered.
        /// False, and no callback, when the system failed.
        static bool Grant(const QObject* owner, MissingMethod callback);
        [[nodiscard]] static bool CheckPermissions(const QStringList& list);
    };

    explicit Native(SystemDevices devices) : devices_(std::move(devices)) {}

    [[nodiscard]] static const SystemDevices& System() { return Instance()->devices_; }

signals:
    /// The screens show a viewfinder and answer once.
    void photoRequested(const ovra::Texture2DMethod& answer);

private:
    SystemDevices devices_;
};

}  // namespace ovra
