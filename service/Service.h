#pragma once

#include <memory>

#include "service/Database.h"
#include "service/Files.h"

namespace ovra::service {

class HttpServer;
struct Reply;
struct Request;

struct ServiceOptions {
    /// Where it keeps its database.
    QString stateFolder;
    QString vocabularyFolder;
    QString apiKey;
    /// 0 takes a free one.
    int port = 0;
    /// The cloud space of every account, in bytes.
    qint64 maxSpace = kDefaultSpace;

    static constexpr qint64 kDefaultSpace = 10 * 1024 * 1024;
    /// Of a key that a person chooses for `ovra-service`. The app's own service makes a long random one.
    static constexpr qsizetype kShortestKey = 16;
};

/// An account, as the app knows it.
struct Account {
    QString id;
    QString name;
    QString friendKey;
};

/// The web service, listening on loopback on threads of its own for as long as this object lives.
class Service {
public:
    /// A single file just under 10 MB and the fields around it.
    static constexpr std::size_t kLargestBody = 10 * 1024 * 1024 + 64 * 1024;

    /// Throws `std::runtime_error` without a key, or when the port cannot be had.
    explicit Service(ServiceOptions options);
    ~Service();

    [[nodiscard]] QString Url() const { return "http://127.0.0.1:" + QString::number(options_.port); }

    /// The account of the login, made when there is none.
    Account CreateAccount(const QString& login);
    /// Makes each of the accounts a friend of every other, with a conversation to write in.
    void MakeFriends(const QStringList& accounts);
    /// Gives the account a picture that friends see. Throws `std::runtime_error` for a file that is no PNG.
    void SetAvatar(const QString& account, const QString& pngFile);

    /// The vocabulary that was built or installed with this program.
    [[nodiscard]] static QString ShippedVocabulary();

private:
    /// On the server's workers.
    [[nodiscard]] Reply Route(const Request& request);
    [[nodiscard]] Reply Post(const Request& request);
    [[nodiscard]] Reply Picture(const Request& request) const;
    [[nodiscard]] Reply Stored(const QString& path) const;
    [[nodiscard]] QByteArray Serve(const QString& method, const Request& request);

    ServiceOptions options_;
    Database database_;
    Files files_;
    /// Last, so that it stops before what its requests use goes.
    std::unique_ptr<HttpServer> server_;
};

}  // namespace ovra::service
