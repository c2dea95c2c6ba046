#pragma once

#include <QHash>
#include <QObject>

#include "framework/net/Cache.h"
#include "framework/net/SMStream.h"
#include "platform/FrameLoop.h"
#include "platform/HttpClient.h"

namespace ovra {

/// Where the web service is, and the key that it asks for.
struct ServiceAccess {
    /// With no "/" at its end.
    QString url;
    QString apiKey;
};

struct PostOptions {
    /// The address is joined to the default source.
    bool useDefSource = false;
    QString collection;
    int retryTimes = 0;
    /// An aborted post still answers, failed with `kDisposed`.
    bool disposedCallback = false;
    FloatMethod uploadProgress;
    FloatMethod downloadProgress;
};

struct GetOptions {
    FloatMethod progressLog;
    QString collection;
    bool disposedCallback = false;
};

/// The web client: posts forms to the web service and fetches files through the download cache. A request ends with
/// its owner. Lists of files are the work of `DownloadQueue`.
class ServerManager : public QObject, public Published<ServerManager> {
    Q_OBJECT

public:
    /// How long a request may go without progress, neither sending nor receiving a byte.
    static constexpr Seconds kTimeout{10};
    static constexpr qint64 kDefaultCacheSize = 10 * 1024 * 1024;
    /// The answer of a post whose collection was disposed, where it asked for one.
    static constexpr auto kDisposed = "Disposed!";

    explicit ServerManager(ServiceAccess service, const QString& cacheCatalog = Cache::kDefaultCatalog,
                           qint64 cacheSize = kDefaultCacheSize);

    [[nodiscard]] static const QString& ServiceUrl() { return Instance()->service_.url; }
    /// The address of one of the web service's methods.
    [[nodiscard]] static QString MethodUrl(const QString& method) { return ServiceUrl() + "/api/get?method=" + method; }

    /// "apikey" goes last.
    static RequestHandle SendForm(const QObject* owner, Form form, const QString& destination, ResponseMethod callback,
                                  const PostOptions& options = {});
    /// Sent as multipart form data, "apikey" last.
    static RequestHandle SendMultipartForm(const QObject* owner, MultipartForm form, const QString& destination,
                                           ResponseMethod callback, const PostOptions& options = {});
    /// "apikey" goes first.
    static RequestHandle SendField(const QObject* owner, const QString& name, const QString& message,
                                   const QString& destination, ResponseMethod callback,
                                   const PostOptions& options = {});
    [[nodiscard]] static Form PreparedForm(Form form = {});

    /// A cached address, or one that cannot be reached, answers inside the call and gives no handle.
    static RequestHandle GetBytesFromServer(const QObject* owner, const QString& source, BoolBytesMethod callback,
                                            const GetOptions& options = {});
    static RequestHandle GetTextureFromServer(const QObject* owner, const QString& source, BoolTexture2DMethod callback,
                                              GetOptions options = {});
    static void DisposeCollection(const QString& collectionName);
    /// Drops what the cache keeps of `source`, so that bytes which were refused do not stay on the disk.
    static void Forget(const QString& source);

    /// The stream is deleted when it has ended.
    static SMStream* CreateNetworkStream(const QString& host, const QString& uri, const QString& savePath,
                                         SMStream::Callback callback, FloatMethod progress = {});

    /// The app-wide progress hooks.
    static void SetStatusMethods(FloatMethod logDownload, FloatMethod logUpload);
    static void LogStatus(const HttpRequest& request, const FloatMethod& myLogDownload = {},
                          const FloatMethod& myLogUpload = {});

    QString defaultSource;
    FloatMethod defaultProgSMStream;
    std::function<bool(const QString& url)> isReachable = HttpClient::IsReachable;

private:
    template <typename Fields>
    RequestHandle Post(const QObject* owner, const Fields& form, const QString& url, ResponseMethod callback,
                       PostOptions options);
    void CollectWWW(const QString& collectionName, const RequestHandle& request);

    ServiceAccess service_;
    HttpClient http_;
    Cache cache_;
    QHash<QString, QList<std::weak_ptr<HttpRequest>>> collections_;
    FloatMethod logDownload_;
    FloatMethod logUpload_;
};

}  // namespace ovra
