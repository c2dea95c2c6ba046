/*
 * Settles the address and key for the whole process: a configured address is kept as it is,
 * otherwise a service is started here.
 */
#include "app/ServiceLink.h"

#include <QRandomGenerator>

#include "platform/Log.h"

namespace ovra {

ServiceLink::ServiceLink(const Options& options) : access_(options.service) {
    if (!access_.url.isEmpty()) {
        return;
    }
    // Eight 32-bit words make 32 bytes, so the key is 64 hex digits.
    std::array<quint32, 8> secret{};
    QRandomGenerator::system()->generate(secret.begin(), secret.end());
    access_.apiKey =
        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(secret.data()), sizeof secret).toHex());
    try {
        const QString vocabulary =
            options.vocabulary.isEmpty() ? service::Service::ShippedVocabulary() : options.vocabulary;
        own_.emplace(service::ServiceOptions{options.profile.service, vocabulary, access_.apiKey});
        // Stays empty if the constructor above throws, although the key is already set.
        access_.url = own_->Url();
    } catch (const std::runtime_error& error) {
        // A profile that has its symbols speaks without the service.
        Log::Warning(error.what());
    }
}

}  // namespace ovra
