/*
 * Joins a relative name to the source folder fixed at build time, or to the running program's
 * folder, without checking that it exists.
 */
#include "support/platform/ProjectFiles.h"

#include <QCoreApplication>

namespace ovra::test {

QString SourcePath(const QString& relative) {
    return OVRA_SOURCE_DIR "/" + relative;
}

QString ProgramPath(const QString& name) {
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

}  // namespace ovra::test
