#include "service/Service.h"

#include <regex>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>

#include "service/HttpServer.h"
#include "service/Methods.h"

namespace ovra::service {
namespace {

constexpr const char* kJsonType = "application/json; charset=utf-8";
constexpr int kLargestPort = 65535;

constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr int kFailed = 500;

QList<std::pair<QString, QString>> ParseForm(const QByteArray& body) {
    const auto decode = [](QByteArray text) {
        return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
    };
    QList<std::pair<QString, QString>> fields;
    for (const QByteArray& field : body.split('&')) {
        if (const qsizetype equals = field.indexOf('='); equals > 0) {
            fields.append({decode(field.first(equals)), decode(field.sliced(equals + 1))});
        }
    }
    return fields;
}

/// Digests are compared, so that the time taken says nothing of the key.
bool IsSameKey(const QString& given, const QString& key) {
    const auto digest = [](const QString& text) {
        return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
    };
    return digest(given) == digest(key);
}

Reply Refuse(const Refusal& refusal) {
    return {.status = refusal.status, .contentType = kJsonType, .body = Answer(refusal.status, refusal.message)};
}

/// Neither part can hold a dot, a separator or an escape, so no request leaves the picture folder.
bool IsPicturePath(const QByteArray& path) {
    static const std::regex kPicture(R"(/images/[0-9]{1,4}/[A-Za-z0-9_-]{1,100}\.png)");
    return std::regex_match(path.begin(), path.end(), kPicture);
}

}  // namespace

Service::Service(ServiceOptions options)
    : options_(std::move(options)), database_(options_.stateFolder + "/service.sqlite") {
    if (options_.apiKey.isEmpty()) {
        throw std::runtime_error("The service does not start without a key");
    }
    if (options_.port < 0 || options_.port > kLargestPort) {
        throw std::runtime_error("The service cannot listen on its port");
    }
    server_ = std::make_unique<HttpServer>(static_cast<quint16>(options_.port), static_cast<qsizetype>(kLargestBody),
                                           [this](const Request& request) { return Route(request); });
    options_.port = server_->Port();
}

Service::~Service() = default;

QString Service::ShippedVocabulary() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/ovra/vocabulary");
}

Reply Service::Route(const Request& request) {
    if (request.method == "POST" && (request.path == "/api/get" || request.path == "/ruvo/api/get")) {
        return Post(request);
    }
    if ((request.method == "GET" || request.method == "HEAD") && IsPicturePath(request.path)) {
        return Picture(request);
    }
    return {.status = kNotFound};
}

Reply Service::Post(const Request& request) {
    try {
        if (request.contentType.toLower().startsWith("multipart/form-data")) {
            throw Refusal{.message = "The form must be URL-encoded"};
        }
        if (request.bodyTooLarge) {
            throw Refusal{kTooLarge, "The request is too large or incomplete"};
        }
        QString method;
        for (const auto& [name, value] : ParseForm(request.query)) {
            if (name == "method") {
                method = value;
                break;
            }
        }
        return {.contentType = kJsonType, .body = Serve(method, request.body)};
    } catch (const Refusal& refusal) {
        return Refuse(refusal);
    } catch (const std::runtime_error& error) {
        return Refuse({kFailed, error.what()});
    }
}

Reply Service::Picture(const Request& request) const {
    QFile picture(options_.vocabularyFolder + QString::fromLatin1(request.path));
    if (!picture.open(QIODevice::ReadOnly)) {
        return Refuse({kNotFound, "There is no such picture"});
    }
    return {.contentType = "image/png", .body = picture.readAll()};
}

QByteArray Service::Serve(const QString& method, const QByteArray& form) {
    const Call call{ParseForm(form), database_, options_.vocabularyFolder};
    if (!IsSameKey(call.Field("apikey"), options_.apiKey)) {
        throw Refusal{kForbidden, "The key is wrong"};
    }
    const Method run = FindMethod(method);
    return run ? run(call) : throw Refusal{kNotFound, "There is no such method"};
}

}  // namespace ovra::service
