#pragma once

#include <memory>

#include "service/Database.h"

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
};

/// The web service, listening on loopback on threads of its own for as long as this object lives.
class Service {
public:
    static constexpr std::size_t kLargestBody = 4 * 1024 * 1024;

    /// Throws `std::runtime_error` without a key, or when the port cannot be had.
    explicit Service(ServiceOptions options);
    ~Service();

    [[nodiscard]] QString Url() const { return "http://127.0.0.1:" + QString::number(options_.port); }

    /// The vocabulary that was built or installed with this program.
    [[nodiscard]] static QString ShippedVocabulary();

private:
    /// On the server's workers.
    [[nodiscard]] Reply Route(const Request& request);
    [[nodiscard]] Reply Post(const Request& request);
    [[nodiscard]] Reply Picture(const Request& request) const;
    [[nodiscard]] QByteArray Serve(const QString& method, const QByteArray& form);

    ServiceOptions options_;
    Database database_;
    /// Last, so that it stops before what its requests use goes.
    std::unique_ptr<HttpServer> server_;
};

}  // namespace ovra::service
