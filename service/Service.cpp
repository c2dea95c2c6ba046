/*
 * Receives the HTTP requests and turns them into replies. Route sends API calls to Post and Serve,
 * which build a Call from the form, check the key and run the method found by name; other paths
 * lead to vocabulary pictures or stored files. Methods report failure by throwing, and Post turns
 * that into a JSON reply. The database and the file store belong to the service and are lent to
 * each Call. The remaining methods set up accounts, friendships and avatars without going through
 * HTTP.
 */
#include "service/Service.h"

#include <regex>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>

#include "service/HttpServer.h"
#include "service/Methods.h"
#include "service/Multipart.h"

namespace ovra::service {
namespace {

constexpr const char* kJsonType = "application/json; charset=utf-8";
constexpr int kLargestPort = 65535;

constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr int kFailed = 500;

// Splits before decoding, so an escaped separator stays in its value: "a=x%26y" gives "x&y".
// Repeated names are all kept in their order, which lists such as users[] need. Pieces without a
// name or an equals sign are skipped.
QList<std::pair<QString, QString>> ParseForm(const QByteArray& body) {
    const auto decode = [](QByteArray text) {
        // The plus signs are replaced before the escapes are decoded, so that "%2B" still gives a
        // real plus.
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

// The status goes out twice, as the HTTP status and inside the JSON body.
Reply Refuse(const Refusal& refusal) {
    return {.status = refusal.status, .contentType = kJsonType, .body = Answer(refusal.status, refusal.message)};
}

/// Neither part can hold a dot, a separator or an escape, so no request leaves the picture folder.
bool IsPicturePath(const QByteArray& path) {
    static const std::regex kPicture(R"(/images/[0-9]{1,4}/[A-Za-z0-9_-]{1,100}\.png)");
    // The whole path must match, not just a part of it: "/images/12/cat.png" passes,
    // "/images/12/a/cat.png" does not.
    return std::regex_match(path.begin(), path.end(), kPicture);
}

}  // namespace

Service::Service(ServiceOptions options)
    : options_(std::move(options)), database_(options_.stateFolder + "/service.sqlite"), files_(options_.stateFolder) {
    if (options_.apiKey.isEmpty()) {
        throw std::runtime_error("The service does not start without a key");
    }
    // Port 0 passes, the usual way to let the system pick a free port; the port really in use is
    // read back below.
    if (options_.port < 0 || options_.port > kLargestPort) {
        throw std::runtime_error("The service cannot listen on its port");
    }
    // What friends share and write to each other, and what the app reports, is for this user's eyes alone.
    MakePrivate(options_.stateFolder);
    // Comes last, since a request needs the database, the files and the private folder to be
    // ready. The handler keeps a pointer to this object, which therefore must stay where it is.
    server_ = std::make_unique<HttpServer>(static_cast<quint16>(options_.port), static_cast<qsizetype>(kLargestBody),
                                           [this](const Request& request) { return Route(request); });
    options_.port = server_->Port();
}

// Defined here, where HttpServer is a complete type, as deleting it through the unique_ptr
// requires.
Service::~Service() = default;

Account Service::CreateAccount(const QString& login) {
    const QStringList row = EnsureAccount(database_, login);
    return {row[0], row[1], row[2]};
}

void Service::MakeFriends(const QStringList& accounts) {
    database_.Transaction([&] {
        for (const QString& one : accounts) {
            for (const QString& other : accounts) {
                // Takes each pair once, lower number first, and skips an account paired with
                // itself. The numbers are compared as such, because as text "10" would come before
                // "9". For 3, 1 and 2 the pairs are 1-3, 1-2 and 2-3.
                if (one.toLongLong() < other.toLongLong()) {
                    // Friendship is stored in both directions, so a query can start from either
                    // account; a conversation has a single row for the pair.
                    database_.Run(
                        "INSERT INTO friends (account, friend) VALUES (?1, ?2), (?2, ?1) ON CONFLICT DO NOTHING",
                        {one, other});
                    database_.Run("INSERT INTO conversations (low, high) VALUES (?, ?) ON CONFLICT DO NOTHING",
                                  {one, other});
                }
            }
        }
    });
}

void Service::SetAvatar(const QString& account, const QString& pngFile) {
    QFile file(pngFile);
    // Peeking leaves the read position at the start, so the file stored below still includes its
    // signature.
    if (!file.open(QIODevice::ReadOnly) || !file.peek(8).startsWith("\x89PNG\r\n\x1a\n")) {
        throw std::runtime_error("An avatar must be a PNG file");
    }
    const QString address = files_.Store(Files::Kind::Contact, file.readAll(), "png");
    const QList<QStringList> old = database_.Run("SELECT file FROM avatars WHERE account = ?", {account});
    database_.Run("INSERT INTO avatars (account, file) VALUES (?1, ?2) ON CONFLICT DO UPDATE SET file = ?2",
                  {account, address});
    // The old picture goes only after the row names the new one, so the row does not point at a
    // removed file in between.
    if (!old.isEmpty()) {
        files_.Remove(old[0][0]);
    }
}

QString Service::ShippedVocabulary() {
    // Found relative to the program: from "/usr/bin" this gives "/usr/share/ovra/vocabulary".
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/ovra/vocabulary");
}

Reply Service::Route(const Request& request) {
    if (request.method == "POST" && (request.path == "/api/get" || request.path == "/ruvo/api/get")) {
        return Post(request);
    }
    // Stands before the search in the file store, so a path in picture form is answered from the
    // vocabulary folder alone, even when the picture is missing.
    if ((request.method == "GET" || request.method == "HEAD") && IsPicturePath(request.path)) {
        return Picture(request);
    }
    if (request.method == "GET" || request.method == "HEAD") {
        if (const std::optional<QString> file = files_.Find(request.path)) {
            return Stored(*file);
        }
    }
    return {.status = kNotFound};
}

Reply Service::Post(const Request& request) {
    try {
        // Checked inside the try block so that this refusal, too, is answered as JSON.
        if (request.bodyTooLarge) {
            throw Refusal{kTooLarge, "The request is too large or incomplete"};
        }
        QString method;
        // The method is named in the query string, not in the body, and the first one given
        // counts.
        for (const auto& [name, value] : ParseForm(request.query)) {
            if (name == "method") {
                method = value;
                break;
            }
        }
        return {.contentType = kJsonType, .body = Serve(method, request)};
    } catch (const Refusal& refusal) {
        return Refuse(refusal);
    } catch (const std::runtime_error& error) {
        return Refuse({kFailed, error.what()});
    }
}

Reply Service::Picture(const Request& request) const {
    // Relies on Route having checked the path, which begins with a slash and so joins the folder
    // directly.
    QFile picture(options_.vocabularyFolder + QString::fromLatin1(request.path));
    if (!picture.open(QIODevice::ReadOnly)) {
        return Refuse({kNotFound, "There is no such picture"});
    }
    return {.contentType = "image/png", .body = picture.readAll()};
}

Reply Service::Stored(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Refuse({kNotFound, "There is no such file"});
    }
    static const QHash<QString, QByteArray> kTypes{
        {"png", "image/png"}, {"jpg", "image/jpeg"}, {"dat", "application/octet-stream"}};
    // A suffix that is not in the table gives an empty content type, so a new kind of stored file
    // needs an entry there.
    return {.contentType = kTypes.value(QFileInfo(path).suffix()), .body = file.readAll()};
}

QByteArray Service::Serve(const QString& method, const Request& request) {
    Call call{{}, {}, database_, files_, options_.vocabularyFolder, options_.maxSpace};
    if (const std::optional<QByteArray> boundary = FormBoundary(request.contentType)) {
        std::optional<QList<FormPart>> parts = ParseMultipart(request.body, *boundary);
        if (!parts) {
            throw Refusal{.message = "The multipart form is malformed or cut short"};
        }
        for (FormPart& part : *parts) {
            // A part with a file name is an upload and stays raw bytes; the others are fields read
            // as UTF-8.
            if (part.fileName) {
                call.uploads.append({part.name, std::move(part.data)});
            } else {
                call.fields.append({part.name, QString::fromUtf8(part.data)});
            }
        }
    } else if (request.contentType.toLower().startsWith("multipart/")) {
        throw Refusal{.message = "The multipart form has no usable boundary"};
    } else {
        call.fields = ParseForm(request.body);
    }
    // The key is itself a form field, so the body has to be parsed first. The method is looked up
    // only afterwards, so a wrong key gets the same answer whether or not the method exists.
    if (!IsSameKey(call.Field("apikey"), options_.apiKey)) {
        throw Refusal{kForbidden, "The key is wrong"};
    }
    const Method run = FindMethod(method);
    return run ? run(call) : throw Refusal{kNotFound, "There is no such method"};
}

}  // namespace ovra::service
