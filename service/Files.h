#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace ovra::service {

/// The bytes of uploads, pictures and avatars in the service's folder. Every name is made here, never taken from a
/// request, and is never given to other bytes: a client may keep what it fetched from an address for good.
class Files {
public:
    enum class Kind { Resource, Icon, Message, Contact };

    explicit Files(QString folder) : folder_(std::move(folder)) {}

    /// Stores the bytes and answers their address below the service's base, "files/<kind>/<name>". Throws
    /// `std::runtime_error` when they cannot be written.
    [[nodiscard]] QString Store(Kind kind, const QByteArray& bytes, const QString& extension) const;
    /// Takes an address that `Store` gave; anything else is left alone.
    void Remove(const QString& address) const;
    /// The file of an address that `Store` gives, with or without a base folder in front; none for any other path.
    [[nodiscard]] std::optional<QString> Find(QByteArrayView path) const;

private:
    QString folder_;
};

/// The service's folder, its database and the files under "files/" readable by this user alone: folders 0700 and files
/// 0600, those of an earlier version too. Anything else that someone put into the folder is left as it is.
void MakePrivate(const QString& folder);
/// Makes the folder, with each level it lacks, for this user alone.
void MakePrivateFolder(const QString& path);
/// For this user alone.
void MakePrivateFile(const QString& path);

}  // namespace ovra::service
