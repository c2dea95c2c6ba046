/*
 * Turns the arguments into either options to run with or a text and an exit code, and leaves
 * printing and exiting to the caller. Parse errors and stray arguments are refused first, then
 * help and version answer with code 0, and only then are the profile, window and service settled.
 * The profile comes before the service because it decides which ovra.conf is read.
 */
#include "app/Options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QSettings>

namespace ovra {
namespace {

constexpr int kUsageError = 2;

// Leaves the options unset, which makes main print the message, to stderr since the code is not 0,
// and return that code.
ParsedOptions Refuse(const QString& reason) {
    return {.message = reason + "\nSee ovra --help.\n", .exitCode = kUsageError};
}

std::optional<QSize> ParseSize(const QString& text) {
    // Three or four digits a side without a leading zero, so 100 to 9999: "1280x800" gives
    // QSize(1280, 800), "80x800" gives nullopt.
    static const QRegularExpression form(R"(^([1-9]\d{2,3})x([1-9]\d{2,3})$)");
    const auto match = form.match(text);
    return match.hasMatch() ? std::optional(QSize(match.captured(1).toInt(), match.captured(2).toInt())) : std::nullopt;
}

}  // namespace

ParsedOptions ParseOptions(const QStringList& arguments) {
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption version("version", "Show the version.");
    const QCommandLineOption profile("profile", "Keep all data, preferences and exports under <DIR>.", "DIR");
    const QCommandLineOption window("window", "Open a window of this size, such as 1280x800.", "WxH");
    const QCommandLineOption fullscreen("fullscreen", "Fill the screen.");
    const QCommandLineOption serviceUrl("service-url", "Use the web service at <URL>, with the key in OVRA_API_KEY.",
                                        "URL");

    QCommandLineParser parser;
    parser.setApplicationDescription("Ovra builds sentences from pictograms and says them aloud.");
    parser.addOptions({help, version, profile, window, fullscreen, serviceUrl});
    if (!parser.parse(arguments)) {
        return Refuse(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Refuse(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(help)) {
        // With no application object yet, Qt puts this placeholder where the program's name
        // belongs.
        return {.message = parser.helpText().replace("<executable_name>", "ovra")};
    }
    if (parser.isSet(version)) {
        return {.message = QString("Ovra %1\n").arg(AppVersion())};
    }

    Options options;
    options.profile = parser.isSet(profile) ? ProfilePaths::Under(parser.value(profile)) : ProfilePaths::Standard();
    options.fullscreen = parser.isSet(fullscreen);
    if (parser.isSet(window)) {
        const auto size = ParseSize(parser.value(window));
        if (!size) {
            return Refuse("The window size must look like 1280x800.");
        }
        options.window = *size;
    }

    const QSettings configuration(QFileInfo(options.profile.preferences).dir().filePath("ovra.conf"),
                                  QSettings::IniFormat);
    // The command line wins over the file even when its value is empty, which selects the app's
    // own service.
    const QString url =
        parser.isSet(serviceUrl) ? parser.value(serviceUrl) : configuration.value("service-url").toString();
    options.service = {url.endsWith(u'/') ? url.chopped(1) : url, qEnvironmentVariable("OVRA_API_KEY")};
    // An empty address skips this check, since ServiceLink then makes its own key.
    if (!url.isEmpty() && (options.service.apiKey.isEmpty() || !HttpClient::IsAllowed(QUrl(url)))) {
        return Refuse(
            "Another web service needs an https address, or http on this machine, and its key in OVRA_API_KEY.");
    }
    return {.options = options};
}

QString AppVersion() {
    return OVRA_VERSION;
}

}  // namespace ovra
