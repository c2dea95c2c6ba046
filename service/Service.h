#pragma once

#include <memory>
#include <thread>

#include "service/Database.h"

namespace httplib {
class Server;
}

namespace ovra::service {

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
    void AddRoutes();
    [[nodiscard]] QByteArray Serve(const QString& method, const QByteArray& form);

    ServiceOptions options_;
    Database database_;
    std::unique_ptr<httplib::Server> server_;
    std::thread listener_;
};

}  // namespace ovra::service
