/*
 * Opens the first library of a list that loads and looks up functions in it by name. Failures are
 * not thrown but kept as text for `Problem()`.
 */
#include "platform/libraries/SharedLibrary.h"

#include <QStringList>

namespace ovra {

SharedLibrary::SharedLibrary(std::span<const char* const> names) {
    // Kept loaded, since the functions taken from it are kept in tables for the process's life.
    library_.setLoadHints(QLibrary::PreventUnloadHint);
    QStringList reasons;
    for (const char* name : names) {
        library_.setFileName(QString::fromLocal8Bit(name));
        if (library_.load()) {
            return;
        }
        // Taken now, as the next attempt replaces the loader's message.
        reasons.append(library_.errorString());
    }
    problem_ = "A library cannot be loaded: " + (reasons.isEmpty() ? QString("none was named") : reasons.join("; "));
}

void* SharedLibrary::Find(const char* name) {
    // Leaves `problem_` alone, so that it still tells why loading failed.
    if (!library_.isLoaded()) {
        return nullptr;
    }
    const QFunctionPointer found = library_.resolve(name);
    if (found == nullptr) {
        problem_ =
            QString("A library lacks the function %1: %2").arg(QString::fromLatin1(name), library_.errorString());
    }
    return reinterpret_cast<void*>(found);
}

}  // namespace ovra
