#pragma once

#include <memory>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

namespace ovra {

/// Named fields, in order.
using Form = QList<std::pair<QString, QString>>;

/// One field of a form that is sent as multipart form data: text, or the bytes of a file.
struct FormPart {
    QString name;
    QByteArray value;
    bool isFile = false;
};

/// Fields in order, repeated ones included.
using MultipartForm = QList<FormPart>;

/// One HTTP request, running from the moment it is made. Letting go of the last handle aborts it.
class HttpRequest {
public:
    /// The largest reply that the app has a use for; one that grows past it fails, unread.
    static constexpr qint64 kLargestReply = 64 * 1024 * 1024;

    /// Without a reply it has failed with `error` from the start.
    HttpRequest(QString url, QNetworkReply* reply, QString error = {});
    ~HttpRequest();

    void Abort();
    /// Ends it as failed with `error`, as when the connection had failed.
    void Fail(const QString& error);

    [[nodiscard]] const QString& Url() const { return url_; }
    [[nodiscard]] bool IsDone() const { return !reply_; }
    [[nodiscard]] bool IsAborted() const { return aborted_; }
    /// Empty when it succeeded.
    [[nodiscard]] const QString& Error() const { return error_; }
    [[nodiscard]] const QByteArray& Bytes() const { return bytes_; }
    [[nodiscard]] float UploadProgress() const { return upload_; }
    [[nodiscard]] float DownloadProgress() const { return download_; }
    /// Grows with every byte, also when the server does not say how many will come.
    [[nodiscard]] qint64 BytesReceived() const { return received_; }
    [[nodiscard]] qint64 BytesSent() const { return sent_; }

private:
    Q_DISABLE_COPY_MOVE(HttpRequest)

    void Finish();
    void Release();
    /// Fails the request once its reply says, or shows, that it is larger than the app takes.
    void Measure(qint64 length);

    QString url_;
    QPointer<QNetworkReply> reply_;
    QString error_;
    QByteArray bytes_;
    float upload_ = 0;
    float download_ = 0;
    qint64 received_ = 0;
    qint64 sent_ = 0;
    bool aborted_ = false;
};

using RequestHandle = std::shared_ptr<HttpRequest>;

/// Makes requests over its own connections. Plain http is accepted for this machine only.
class HttpClient {
public:
    [[nodiscard]] RequestHandle Get(const QString& url);
    [[nodiscard]] RequestHandle Post(const QString& url, const Form& form);
    /// A file part is named after its field, with ".png" for the bytes of a PNG picture and ".dat" for any others.
    [[nodiscard]] RequestHandle Post(const QString& url, const MultipartForm& form);

    [[nodiscard]] static bool IsLoopback(const QUrl& url);
    [[nodiscard]] static bool IsAllowed(const QUrl& url);
    /// False only when the system knows that it has no network and the address needs one.
    [[nodiscard]] static bool IsReachable(const QString& url);

private:
    RequestHandle Start(const QString& url, const std::optional<QByteArray>& body,
                        const QByteArray& contentType = "application/x-www-form-urlencoded");

    /// Made on first use, as it loads the TLS back end.
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace ovra
