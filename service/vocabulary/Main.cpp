/*
 * Runs the vocabulary build from the command line with three folders. It exits with 0 on success,
 * 1 after printing a SourceError, and 2 for a wrong number of arguments.
 */
#include <cstdio>

#include <QCoreApplication>

#include "service/vocabulary/Document.h"

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("Usage: ovra-vocabulary SOURCES OPENMOJI_SVGS OUTPUT\n", stderr);
        return 2;
    }
    try {
        ovra::vocabulary::BuildVocabulary(arguments[1], arguments[2], arguments[3]);
        return 0;
    } catch (const ovra::vocabulary::SourceError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
