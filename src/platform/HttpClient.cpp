/*
 * Sends GET and POST requests and follows each one until it ends. HttpClient::Start checks the
 * address, makes the shared connection manager on first use and wraps Qt's reply in an
 * HttpRequest. The reply's signals then drive progress and the size check, so an event loop has to
 * run. Finish, failure, abort and destruction all meet in Release, which lets go of the reply; its
 * absence is what IsDone reports.
 */
#include "platform/HttpClient.h"

#include <QHostAddress>
#include <QNetworkInformation>
#include <QNetworkProxyFactory>
#include <QUuid>

namespace ovra {
namespace {

/// The system's proxy, except for what is meant to stay on this machine.
class ProxyChoice : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        return HttpClient::IsLoopback(query.url()) ? QList{QNetworkProxy(QNetworkProxy::NoProxy)}
                                                   : systemProxyForQuery(query);
    }
};

// An unknown total, which Qt reports as -1, gives 0, and so does a total of 0.
float Fraction(qint64 done, qint64 total) {
    return total > 0 ? static_cast<float>(static_cast<double>(done) / static_cast<double>(total)) : 0;
}

}  // namespace

HttpRequest::HttpRequest(QString url, QNetworkReply* reply, QString error)
    : url_(std::move(url)), reply_(reply), error_(std::move(error)) {
    if (!reply) {
        return;
    }
    upload_ = reply->operation() == QNetworkAccessManager::GetOperation ? 1 : 0;
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [this](qint64 sent, qint64 total) {
        // Neither value falls back: a later signal without a total gives a fraction of 0, which
        // max ignores.
        sent_ = std::max(sent_, sent);
        upload_ = std::max(upload_, Fraction(sent, total));
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [this](qint64 received, qint64 total) { download_ = Fraction(received, total); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                     [this] { Measure(reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] {
        // Nothing is read before the end, so the bytes available are the whole reply so far. This
        // catches a large reply that states no length.
        received_ = reply_->bytesAvailable();
        Measure(received_);
    });
    // Qt holds a redirect until it is allowed. Aborting here still reaches Finish, so a refused
    // target ends with an error and IsAborted stays false.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        HttpClient::IsAllowed(target) ? emit reply->redirectAllowed() : reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this] { Finish(); });
}

HttpRequest::~HttpRequest() {
    Release();
}

void HttpRequest::Abort() {
    aborted_ = true;
    Release();
}

void HttpRequest::Fail(const QString& error) {
    if (reply_) {
        error_ = error;
        Release();
    }
}

void HttpRequest::Measure(qint64 length) {
    if (length > kLargestReply) {
        Fail(QString("The reply is larger than %1 MB").arg(kLargestReply / (1024 * 1024)));
    }
}

// The body is kept for an error status such as 404 too. Both progress values end at 1 even on
// failure, so they do not tell the outcome.
void HttpRequest::Finish() {
    error_ = reply_->error() == QNetworkReply::NoError ? QString() : reply_->errorString();
    bytes_ = reply_->isOpen() ? reply_->readAll() : QByteArray();
    upload_ = download_ = 1;
    Release();
}

void HttpRequest::Release() {
    // Cleared first, so that a second call does nothing. The handlers have the reply as their
    // context, so disconnect removes them all; otherwise abort would emit finished and enter
    // Finish with no reply. Deletion is deferred because this may run inside one of the reply's
    // own signals.
    if (QNetworkReply* reply = std::exchange(reply_, nullptr)) {
        reply->disconnect(reply);
        if (reply->isRunning()) {
            reply->abort();
        }
        reply->deleteLater();
    }
}

RequestHandle HttpClient::Get(const QString& url) {
    return Start(url, std::nullopt);
}

RequestHandle HttpClient::Post(const QString& url, const Form& form) {
    QByteArrayList fields;
    for (const auto& [name, value] : form) {
        // Encoding keeps separators inside a value from splitting it: a field q with the value a&b
        // becomes q=a%26b.
        fields.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    }
    return Start(url, fields.join('&'));
}

RequestHandle HttpClient::Post(const QString& url, const MultipartForm& form) {
    // Random, so that no field's bytes can contain it by chance.
    const QByteArray boundary = "ovra" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    QByteArray body;
    for (const FormPart& part : form) {
        // Quotes and line breaks would end the header early, so they are escaped as browsers escape them.
        const QByteArray name = part.name.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + '"';
        if (part.isFile) {
            const bool png = part.value.startsWith("\x89PNG\r\n\x1a\n");
            body += "; filename=\"" + name + (png ? ".png" : ".dat") +
                    "\"\r\nContent-Type: " + (png ? "image/png" : "application/octet-stream");
        }
        body += "\r\n\r\n" + part.value + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return Start(url, body, "multipart/form-data; boundary=" + boundary);
}

// No name is looked up: apart from localhost, only a literal loopback address counts.
bool HttpClient::IsLoopback(const QUrl& url) {
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

bool HttpClient::IsAllowed(const QUrl& url) {
    return url.scheme() == "https" || (url.scheme() == "http" && IsLoopback(url));
}

bool HttpClient::IsReachable(const QString& url) {
    if (IsLoopback(QUrl(url))) {
        return true;
    }
    // Loaded once a process. Without a back end, or when the state is unknown, the address counts
    // as reachable.
    static const bool known = QNetworkInformation::loadDefaultBackend();
    return !known || QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

RequestHandle HttpClient::Start(const QString& url, const std::optional<QByteArray>& body,
                                const QByteArray& contentType) {
    QNetworkRequest request{QUrl(url)};
    if (!IsAllowed(request.url())) {
        return std::make_shared<HttpRequest>(url, nullptr, "The address must use https");
    }
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
        // The manager takes ownership of the factory.
        manager_->setProxyFactory(new ProxyChoice);
        manager_->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    }
    if (body) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        // Every step of an upload counts as progress, however close together the steps come.
        request.setAttribute(QNetworkRequest::EmitAllUploadProgressSignalsAttribute, true);
    }
    // An empty body still makes a POST; only a missing one makes a GET.
    return std::make_shared<HttpRequest>(url, body ? manager_->post(request, *body) : manager_->get(request));
}

}  // namespace ovra
