#pragma once

#include <QSize>
#include <QStringList>

#include "framework/net/ServerManager.h"
#include "platform/Profile.h"
#include "service/Service.h"

namespace ovra {

/// What the command line asks for.
struct Options {
    ProfilePaths profile;
    /// Without an address the app runs its own service, which hands out `vocabulary`.
    ServiceAccess service;
    /// Empty for the one that came with the program, whose place is not known before the application object exists.
    QString vocabulary;
    QSize window{1280, 800};
    bool fullscreen = false;
};

/// Either options to run with, or a text to print and the code to exit with.
struct ParsedOptions {
    std::optional<Options> options;
    QString message;
    int exitCode = 0;
};

[[nodiscard]] ParsedOptions ParseOptions(const QStringList& arguments);

[[nodiscard]] QString AppVersion();

}  // namespace ovra
