#pragma once

#include "app/Options.h"
#include "framework/net/ServerManager.h"
#include "service/Service.h"

namespace ovra {

/// The web service that the app talks to: the one that the options name, or else its own, run in this process on a
/// free loopback port under a fresh key.
class ServiceLink {
public:
    explicit ServiceLink(const Options& options);

    [[nodiscard]] const ServiceAccess& Access() const { return access_; }

private:
    std::optional<service::Service> own_;
    ServiceAccess access_;
};

}  // namespace ovra
