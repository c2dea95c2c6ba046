#include <csignal>
#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "service/Methods.h"
#include "service/Service.h"

int main(int argc, char** argv) {
    using ovra::service::Service;
    const QCoreApplication application(argc, argv);

    const QCommandLineOption port("port", "Listen on this port of 127.0.0.1; 0 takes a free one.", "N", "0");
    const QCommandLineOption folder("dir", "Keep the database and the uploaded files in <DIR>.", "DIR");
    const QCommandLineOption space("max-space", "Give every account a cloud space of <BYTES> (10 MiB by default).",
                                   "BYTES", QString::number(ovra::service::ServiceOptions::kDefaultSpace));
    const QCommandLineOption account(
        "account", "Make sure the account of <LOGIN> exists; all accounts named so become friends. Repeatable.",
        "LOGIN");
    const QCommandLineOption avatar("avatar", "Give the account of <LOGIN> the picture in the PNG file. Repeatable.",
                                    "LOGIN=PNG");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Ovra's web service. It takes its key, of at least 16 characters, from OVRA_API_KEY.");
    parser.addHelpOption();
    parser.addOptions({port, folder, space, account, avatar});
    parser.process(application);

    bool isPort = false;
    const int number = parser.value(port).toUShort(&isPort);
    bool isSpace = false;
    const qint64 maxSpace = parser.value(space).toLongLong(&isSpace);
    if (!isPort || !isSpace || maxSpace < 0 || parser.value(folder).isEmpty()) {
        parser.showHelp(2);
    }

    // Any process of this machine can reach the port, so the key is all that keeps a stranger out.
    const QString key = qEnvironmentVariable("OVRA_API_KEY");
    if (const qsizetype shortest = ovra::service::ServiceOptions::kShortestKey; key.size() < shortest) {
        const QString told =
            key.isEmpty()
                ? QString("OVRA_API_KEY is not set: it needs a key of at least %1 characters. Choose one").arg(shortest)
                : QString(
                      "The key in OVRA_API_KEY is too short: it needs at least %1 characters, and has %2. "
                      "Choose a longer one")
                      .arg(shortest)
                      .arg(key.size());
        std::fprintf(stderr, "%s, and give the app the same.\n", qUtf8Printable(told));
        return 2;
    }

    // Blocked before the service starts its threads, so that only `sigwait` hears them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGTERM);
    sigaddset(&endings, SIGINT);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        Service service({parser.value(folder), Service::ShippedVocabulary(), key, number, maxSpace});
        QStringList friends;
        for (const QString& login : parser.values(account)) {
            const ovra::service::Account made = service.CreateAccount(login);
            friends.append(made.id);
            std::printf("Account %s: id %s, friend key %s\n", qUtf8Printable(made.name), qUtf8Printable(made.id),
                        qUtf8Printable(made.friendKey));
        }
        service.MakeFriends(friends);
        for (const QString& pair : parser.values(avatar)) {
            const qsizetype equals = pair.indexOf(u'=');
            if (equals <= 0) {
                parser.showHelp(2);
            }
            service.SetAvatar(service.CreateAccount(pair.first(equals)).id, pair.sliced(equals + 1));
        }
        std::printf("Listening on %s\n", qUtf8Printable(service.Url()));
        std::fflush(stdout);
        int ending = 0;
        sigwait(&endings, &ending);
        return 0;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s. See ovra-service --help.\n", error.what());
        return 1;
    } catch (const ovra::service::Refusal& refusal) {
        std::fprintf(stderr, "%s. See ovra-service --help.\n", qUtf8Printable(refusal.message));
        return 1;
    }
}
