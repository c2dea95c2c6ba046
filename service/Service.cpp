#include "service/Service.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>

#include <httplib.h>

#include "service/Methods.h"

namespace ovra::service {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kJsonType = "application/json; charset=utf-8";
constexpr std::size_t kWorkers = 4;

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

void Refuse(httplib::Response& response, const Refusal& refusal) {
    response.status = refusal.status;
    response.set_content(Answer(refusal.status, refusal.message).toStdString(), kJsonType);
}

QByteArray ReadBody(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) {
        throw Refusal{.message = "The form must be URL-encoded"};
    }
    QByteArray body;
    const bool whole = read([&](const char* data, std::size_t size) {
        return static_cast<std::size_t>(body.append(data, static_cast<qsizetype>(size)).size()) <=
               Service::kLargestBody;
    });
    return whole ? body : throw Refusal{kTooLarge, "The request is too large or incomplete"};
}

}  // namespace

Service::Service(ServiceOptions options)
    : options_(std::move(options)),
      database_(options_.stateFolder + "/service.sqlite"),
      server_(std::make_unique<httplib::Server>()) {
    if (options_.apiKey.isEmpty()) {
        throw std::runtime_error("The service does not start without a key");
    }
    AddRoutes();
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server_->set_payload_max_length(kLargestBody);
    server_->set_tcp_nodelay(true);
    // The library polls a connection that is kept open, and will not stop before it has closed.
    server_->set_keep_alive_max_count(1);

    int listening = -1;
    server_->set_socket_options([&listening](int socket) {
        const int yes = 1;
        setsockopt(listening = socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    if (options_.port == 0) {
        options_.port = server_->bind_to_any_port(kHost);
    } else if (!server_->bind_to_port(kHost, options_.port)) {
        options_.port = -1;
    }
    server_->set_socket_options({});
    if (options_.port < 0) {
        throw std::runtime_error("The service cannot listen on its port");
    }
    // The library's queue of five is shorter than one client's connections, and each one dropped waits a second.
    listen(listening, SOMAXCONN);

    listener_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) {
        std::this_thread::yield();  // Before that, it would not hear `stop`.
    }
}

Service::~Service() {
    server_->stop();
    listener_.join();
}

QString Service::ShippedVocabulary() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/ovra/vocabulary");
}

void Service::AddRoutes() {
    // The body is read here because the library refuses forms above 8 KB.
    server_->Post("(/ruvo)?/api/get", [this](const httplib::Request& request, httplib::Response& response,
                                             const httplib::ContentReader& read) {
        try {
            const QString method = QString::fromStdString(request.get_param_value("method"));
            response.set_content(Serve(method, ReadBody(request, read)).toStdString(), kJsonType);
        } catch (const Refusal& refusal) {
            Refuse(response, refusal);
        } catch (const std::runtime_error& error) {
            Refuse(response, {kFailed, error.what()});
        }
    });

    // Neither part can hold a dot or a separator, so no request leaves the picture folder.
    server_->Get(R"(/images/\d{1,4}/[\w-]{1,100}\.png)",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     QFile picture(options_.vocabularyFolder + QString::fromStdString(request.path));
                     if (picture.open(QIODevice::ReadOnly)) {
                         response.set_content(picture.readAll().toStdString(), "image/png");
                     } else {
                         Refuse(response, {kNotFound, "There is no such picture"});
                     }
                 });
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
