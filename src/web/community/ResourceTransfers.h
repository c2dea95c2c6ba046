#pragma once

#include <QObject>

#include "framework/scene/Callbacks.h"
#include "web/community/CloudRecords.h"

namespace ovra {

class BusyMessages;

/// Moves resources between the app and the cloud: uploads one file or several parts, and downloads a resource and
/// imports it according to its kind. Requests run in the collection "cloud", so a switch of panel aborts them.
class ResourceTransfers : public QObject {
    Q_OBJECT

public:
    /// A single file of this many bytes or more is not sent.
    static constexpr double kLargestSingleUpload = 10.0 * 1024 * 1024;

    /// The space of the cloud as its last status said, in bytes. Until then there is none.
    void SetCloudSpace(double maxSpace, double usedSpace);

    /// Refused, without a call back, when it is too large or the cloud has no room for `size`. The callback learns
    /// whether the service took it.
    void SendResourceToServer(const QString& name, const QString& description, int type, const QByteArray& file,
                              const QString& fileName, const QString& fileType, BoolMethod resultCallback, double size);
    /// Refused, without a call back, when the cloud has no room for `size`.
    void SendResourceToServer(const QString& name, const QString& description, int type,
                              const QList<ResourceFileServer>& files, BoolMethod resultCallback, double size);

    /// Asks first. The callback learns whether something was added to the app; a "no" calls nothing back.
    void DownloadResourceFromServer(const ServerResource& resource, BoolMethod callback);

    /// Where the packages of downloads wait for their import.
    [[nodiscard]] static QString TablePackagePath();
    [[nodiscard]] static QString StructurePackagePath();

private:
    [[nodiscard]] bool HasRoomFor(double size) const;
    void Download(const ServerResource& resource, CloudResourceType type, const BoolMethod& callback);
    void DownloadPackage(const ServerResource& resource, CloudResourceType type, const BoolMethod& callback);
    void DownloadTask(const ServerResource& resource, const BoolMethod& callback);
    void DownloadSymbol(const ServerResource& resource, const BoolMethod& callback);
    void ImportPackage(CloudResourceType type, const QByteArray& bytes, const std::shared_ptr<BusyMessages>& busy,
                       const BoolMethod& callback);
    static void ImportStructureFile(const ServerResource& resource, CloudResourceType type, const QByteArray& bytes,
                                    const BoolMethod& callback);
    static void ImportSymbol(const ResourcesComplex& collected, const BoolMethod& callback);

    double maxSpace_ = 0;
    double usedSpace_ = 0;
};

}  // namespace ovra
