#pragma once

#include <functional>
#include <optional>

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

// The one way in which the app writes a file. Safe on any thread.
namespace ovra {

struct WriteResult {
    /// Empty on success.
    QString error;

    explicit operator bool() const { return error.isEmpty(); }
};

/// Replaces the file whole or not at all, creating its folder. `write` answers false to give up.
[[nodiscard]] WriteResult WriteAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);
[[nodiscard]] WriteResult WriteAtomically(const QString& path, QByteArrayView bytes);

/// Moves a file that cannot be understood out of the way, so that no later save overwrites it. It keeps its name with
/// ".damaged" (and a number, when that is taken) added. Answers the new path, or none when it could not be moved.
std::optional<QString> SetAside(const QString& path);
/// Whether `SetAside` gave this name, so that folder walks can pass over it.
[[nodiscard]] bool WasSetAside(const QString& path);

}  // namespace ovra
