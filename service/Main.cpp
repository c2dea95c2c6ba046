#include <csignal>
#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "service/Service.h"

int main(int argc, char** argv) {
    using ovra::service::Service;
    const QCoreApplication application(argc, argv);

    const QCommandLineOption port("port", "Listen on this port of 127.0.0.1; 0 takes a free one.", "N", "0");
    const QCommandLineOption folder("dir", "Keep the database in <DIR>.", "DIR");
    QCommandLineParser parser;
    parser.setApplicationDescription("Ovra's web service. It takes its key from OVRA_API_KEY.");
    parser.addHelpOption();
    parser.addOptions({port, folder});
    parser.process(application);

    bool isPort = false;
    const int number = parser.value(port).toUShort(&isPort);
    if (!isPort || parser.value(folder).isEmpty()) {
        parser.showHelp(2);
    }

    // Blocked before the service starts its threads, so that only `sigwait` hears them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGTERM);
    sigaddset(&endings, SIGINT);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        const Service service(
            {parser.value(folder), Service::ShippedVocabulary(), qEnvironmentVariable("OVRA_API_KEY"), number});
        std::printf("Listening on %s\n", qUtf8Printable(service.Url()));
        std::fflush(stdout);
        int ending = 0;
        sigwait(&endings, &ending);
        return 0;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s. See ovra-service --help.\n", error.what());
        return 1;
    }
}
