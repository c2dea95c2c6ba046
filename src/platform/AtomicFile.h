#pragma once

#include <functional>
#include <optional>

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

// The one way in which the app writes a file. Safe on any thread.
namespace ovra {

/// Why a file could not be written, as far as the user needs to know.
enum class FileFault {
    None,
    /// The disk is full, or cannot take a file this large.
    NoRoom,
    /// The file or its folder is read only, or the app may not change it.
    NotAllowed,
    /// It could not be read in full before, and is kept as it is so that nothing in it is lost.
    KeptUnread,
    /// It would make what it belongs to larger than that can ever be.
    TooLarge,
    Other,
};

struct WriteResult {
    /// Empty on success. Otherwise the line for the log: in English, with the full path and the system's words.
    QString error;
    /// The file that was to be written.
    QString path;
    FileFault fault = FileFault::None;

    explicit operator bool() const { return error.isEmpty(); }
};

/// A failure to write `path`, for `reason`.
[[nodiscard]] WriteResult WriteFailure(const QString& path, const QString& reason, FileFault fault = FileFault::Other);
/// What the user is told of an error code (errno) that the system gave.
[[nodiscard]] FileFault FaultOf(int errorCode);

/// Replaces the file whole or not at all, creating its folder. `write` answers false to give up.
[[nodiscard]] WriteResult WriteAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);
[[nodiscard]] WriteResult WriteAtomically(const QString& path, QByteArrayView bytes);

/// Is shown each content the moment before it replaces the file at `path`, on the thread that writes it.
using CommitObserver = void (*)(const QString& path, QByteArrayView content);
/// For tests that stop the app at any moment and then need to know every version a file may have been left at.
/// None, the default, costs nothing.
void ObserveCommits(CommitObserver observer);

/// Moves a file that cannot be understood out of the way, so that no later save overwrites it. It keeps its name with
/// ".damaged" (and a number, when that is taken) added. Answers the new path, or none when it could not be moved.
std::optional<QString> SetAside(const QString& path);
/// The same for a file that could be read only in part: it stays where it is for the app to use, and a copy of it is
/// set aside under that name. Answers the copy's path.
std::optional<QString> SetAsideCopy(const QString& path);
/// Whether `SetAside` gave this name, so that folder walks can pass over it.
[[nodiscard]] bool WasSetAside(const QString& path);

}  // namespace ovra
