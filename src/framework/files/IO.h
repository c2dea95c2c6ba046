#pragma once

#include <list>
#include <mutex>

#include <QFileInfo>
#include <QObject>
#include <QSet>

#include "framework/scene/Callbacks.h"
#include "framework/scene/Notices.h"
#include "platform/FrameLoop.h"
#include "platform/Json.h"
#include "platform/nrbf/Nrbf.h"

namespace ovra {

/// What `IO::MoveFile` throws.
class FileError : public std::runtime_error {
public:
    explicit FileError(WriteResult failure)
        : std::runtime_error(failure.error.toStdString()), failure_(std::move(failure)) {}

    [[nodiscard]] const WriteResult& Failure() const { return failure_; }

private:
    WriteResult failure_;
};

/// The file toolbox, and the queue that spreads many reads over frames. A failed save is logged and shown to the user.
class IO : public QObject, public Published<IO> {
    Q_OBJECT

public:
    using Tag = std::optional<quint64>;
    using BytesObjMethod = std::function<void(const std::optional<QByteArray>& bytes, Tag tag)>;
    using MethodFileInfo = std::function<void(const QFileInfo& file)>;

    enum class Loaded { Missing, Read, Damaged };

    /// The real time that one frame may spend on queued reads.
    Seconds iterationTime{0.1};

    static void AddRequest(const QObject* owner, const QString& name, BytesObjMethod callback, Tag tag = {},
                           bool highPriority = false);
    /// Answers every queued read with no bytes.
    static void CancelAllRequests();
    /// Drops the first read with that tag, without an answer.
    static bool CancelRequestByInt(Tag objID);

    /// Nothing is written for an empty path, and the answer is false. Empty content leaves an empty file.
    static bool SaveToFile(const QString& path, const QByteArray& bytes);
    static bool SaveToFile(const QString& path, const QString& text) { return SaveToFile(path, text.toUtf8()); }
    static bool SaveJson(const QString& path, const Json& json) { return SaveToFile(path, WriteJson(json)); }
    template <typename Shape>
    static bool SaveObject(const QString& path, const Shape& object) {
        return SaveToFile(path, nrbf::Encode(object));
    }

    /// Reads a file that holds the user's work and hands it to `take`, which changes nothing and answers false, or
    /// throws a JSON error, when it cannot use it. A damaged file is set aside and the user is told.
    /// An empty file counts as missing.
    static Loaded LoadUserFile(const QString& path, const std::function<bool(const QByteArray&)>& take);
    /// The same for JSON, where null counts as missing too.
    static Loaded LoadUserJson(const QString& path, const std::function<bool(const Json&)>& take,
                               std::optional<Json> (*parse)(QByteArrayView) = ParseJson);
    /// For a reader that took what it could of a file and passed over the rest. Before the file is next written, a
    /// copy of it is set aside and the user is told, so that the save costs nothing of what was passed over.
    static void KeepBeforeWriting(const QString& path);

    /// These two fail silently, and are safe on any thread.
    [[nodiscard]] static std::optional<QByteArray> BytesFromFile(const QString& path);
    [[nodiscard]] static std::optional<QString> ReadFromFile(const QString& path);
    /// Throws when the file cannot be read.
    [[nodiscard]] static QByteArray GetImageFileBytes(const QString& path);

    static bool CopyFile(const QString& source, const QString& destination);
    /// False when there is no source. Throws a `FileError` when the move itself fails.
    static bool MoveFile(const QString& source, const QString& destination);
    /// Files, and folders with all that is in them.
    static void Remove(const QStringList& paths);
    /// Also removes the folders inside the data folder that only this file kept alive. Answers what was deleted.
    static QString RemoveFileWithEmptyDirectories(const QString& filePath);

    [[nodiscard]] static QString GetFileName(const QString& path);
    /// Depth first, a folder's files before its sub-folders.
    static void ForeachFile(const QString& folder, const MethodFileInfo& visit);
    [[nodiscard]] static QFileInfoList GetAllFiles(const QString& folder);
    [[nodiscard]] static int CountFiles(const QString& folder);
    [[nodiscard]] static qint64 GetDirectorySize(const QString& folder);

    /// How the user is told of a file: by its path below the app's own folder (the one that holds the data folder or
    /// the preferences), or below the parent of the shared folder that holds it ("Documents/..."), and otherwise by its
    /// name. The full path is long, much the same for every file and clipped on a small screen; the short one is
    /// enough to find the file there, and it tells apart the many files of one name.
    [[nodiscard]] static QString ShownName(const QString& path);
    /// Logs the full line of a failure and tells the user which file it was and why.
    static void Report(const WriteResult& failure, FileFailure::Step step = FileFailure::Step::Save);

private:
    struct Request {
        QPointer<const QObject> owner;
        QString name;
        BytesObjMethod method;
        Tag tag;
    };

    bool Serve();
    /// Sets a copy aside of a file that a reader took in part, before its first save. False when it cannot be kept.
    bool KeepWhatWasPassedOver(const QString& path);

    std::list<Request> requests_;
    bool serving_ = false;
    /// Damaged files that could not be set aside either. Saving over them is refused.
    QSet<QString> protected_;
    /// Files that a reader took only in part, of which a copy is kept before the first save over them. Saves may come
    /// from any thread.
    QSet<QString> partlyRead_;
    std::mutex partlyReadLock_;
};

}  // namespace ovra
