#pragma once

#include <QHash>
#include <QStringList>

#include "platform/Json.h"

// The records that the community's web methods carry: resources in the cloud and in the catalogue, their files, the
// parts of an upload and the contacts of the friends service.
namespace ovra {

/// What a resource is. Sent as the integer field "type", received as the text "type".
enum class CloudResourceType { Table = 1, Structure = 2, Task = 3, Symbol = 4 };

/// The role of one stored file. Sent as the text field "fileType", received as the integer "type" of a file.
enum class CloudFileType { FullPicture = 1, Structure = 2, Thumbnail = 3, Package = 4 };

/// The code as it travels.
[[nodiscard]] inline QString CodeOf(CloudResourceType type) {
    return QString::number(static_cast<int>(type));
}
[[nodiscard]] inline QString CodeOf(CloudFileType type) {
    return QString::number(static_cast<int>(type));
}

/// One stored file of a resource.
struct ResourceFile {
    int id = 0;
    /// A `CloudFileType` code.
    int type = 0;
    QString name;
    /// Below the main base. A last segment without an extension has ".dat" added, as the files are stored so.
    QString url;

    /// None for an element that is no object or has no url.
    [[nodiscard]] static std::optional<ResourceFile> FromJson(const Json& json);
};

/// One item of the cloud or of the catalogue, also a message's attachment.
struct ServerResource {
    QList<ResourceFile> files;
    QString id;
    QString name;
    /// May hold the two characters backslash and n, which every display shows as a line break.
    QString description;
    /// Below the main base; the first thumbnail's url as received when the record has none.
    QString icon;
    QString splash;
    /// A `CloudResourceType` code.
    QString type;
    QString price;
    QString hash;
    /// Bytes, in decimal; "0" when the service gave none.
    QString size = "0";
    float gradeCount = 0;
    float gradeSum = 0;
    float gradeAvg = 0;
    /// Set by the cloud panel when the account's items pass its space.
    bool overSpace = false;

    /// None for a record that lacks one of the texts that every record carries, or whose size or grade is no number.
    [[nodiscard]] static std::optional<ServerResource> FromJson(const Json& json);
    /// The records of an array, without those that cannot be read; empty for anything else.
    [[nodiscard]] static QList<ServerResource> ListFromJson(const Json& json);

    [[nodiscard]] double Size() const { return size.toDouble(); }
    [[nodiscard]] std::optional<CloudResourceType> Type() const;
    /// The description as it is shown.
    [[nodiscard]] QString ShownDescription() const { return QString(description).replace("\\n", "\n"); }
    /// The first file of that role, or none.
    [[nodiscard]] const ResourceFile* FirstFile(CloudFileType type) const;
    [[nodiscard]] const ResourceFile* LastFile(CloudFileType type) const;
};

/// One file part of an upload.
struct ResourceFileServer {
    ResourceFileServer(QByteArray file, QString fileName, QString fileType)
        : file(std::move(file)), fileName(std::move(fileName)), fileType(std::move(fileType)) {}

    QByteArray file;
    QString fileName;
    /// A `CloudFileType` code.
    QString fileType;
};

/// Collects the files of a download that fetches several at once.
struct ResourcesComplex {
    explicit ResourcesComplex(int amount) : amount(amount) {}

    void Add(const QString& key, const QByteArray& bytes) { objects.insert(key, bytes); }
    /// Writes each key to the log.
    void Resume() const;

    /// Still awaited.
    int amount = 0;
    QHash<QString, QByteArray> objects;
};

/// A contact of the friends service.
struct ContactRecord {
    int id = 0;
    QString name;
    QString pushid;
    /// The file name of the contact's picture, or empty. Only a plain file name is taken.
    QString avatar;

    /// None for a record without a number for "id".
    [[nodiscard]] static std::optional<ContactRecord> FromJson(const Json& json);
    /// The records of an array, without those that cannot be read; empty for anything else.
    [[nodiscard]] static QList<ContactRecord> ListFromJson(const Json& json);
};

/// Whether a name from the service can be a file's name in a folder of ours, and nothing more.
[[nodiscard]] bool IsPlainFileName(const QString& name);

/// The answer of "GetCloudStatus", in bytes.
struct CloudStatus {
    double maxSpace = 0;
    /// Used, messages included.
    double space = 0;
    double messagesSpace = 0;

    [[nodiscard]] static std::optional<CloudStatus> FromJson(const Json& json);
};

/// A category of the catalogue.
struct ResourceCategory {
    QString name;
    QList<ServerResource> resources;

    /// The categories of an array, without those that cannot be read.
    [[nodiscard]] static QList<ResourceCategory> ListFromJson(const Json& json);
};

}  // namespace ovra
