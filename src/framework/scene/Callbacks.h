#pragma once

#include <functional>

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QString>

// The callback types that the layers share. A null image or an empty optional means cancelled or failed.
namespace ovra {

using VoidMethod = std::function<void()>;
using BoolMethod = std::function<void(bool)>;
using IntMethod = std::function<void(int)>;
using FloatMethod = std::function<void(float)>;
using StringMethod = std::function<void(const QString&)>;
using ReturnBoolMethod = std::function<bool()>;
using BoolBytesMethod = std::function<void(bool success, const QByteArray& bytes)>;
using Texture2DMethod = std::function<void(const QImage& image)>;
using BoolTexture2DMethod = std::function<void(bool success, const QImage& image)>;
using Texture2DObjMethod = std::function<void(const QImage& picture, const QString& name)>;
using FilesProgressMethod = std::function<void(float fraction, int done, int total)>;
using ResponseMethod = std::function<void(bool success, const QString& answer)>;

/// A callback that does nothing once `owner` is gone.
template <typename Callback>
[[nodiscard]] auto WhileAlive(const QObject* owner, Callback callback) {
    return [owner = QPointer<const QObject>(owner), callback = std::move(callback)](auto&&... arguments) {
        if (owner) {
            callback(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

}  // namespace ovra
