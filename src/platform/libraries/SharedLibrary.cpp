#include "platform/libraries/SharedLibrary.h"

#include <QStringList>

#include <dlfcn.h>

namespace ovra {

SharedLibrary::SharedLibrary(std::span<const char* const> names) {
    QStringList reasons;
    for (const char* name : names) {
        // Kept loaded when closed, since the functions taken from it are kept in tables for the process's life.
        handle_ = dlopen(name, RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
        if (handle_ != nullptr) {
            return;
        }
        const char* reason = dlerror();
        reasons.append(reason != nullptr ? QString::fromLocal8Bit(reason) : QString::fromLatin1(name));
    }
    problem_ = "A library cannot be loaded: " + (reasons.isEmpty() ? QString("none was named") : reasons.join("; "));
}

SharedLibrary::~SharedLibrary() {
    if (handle_ != nullptr) {
        dlclose(handle_);
    }
}

void* SharedLibrary::Find(const char* name) {
    if (handle_ == nullptr) {
        return nullptr;
    }
    dlerror();
    void* found = dlsym(handle_, name);
    if (found == nullptr) {
        const char* reason = dlerror();
        problem_ = QString("A library lacks the function %1: %2")
                       .arg(QString::fromLatin1(name), reason != nullptr ? QString::fromLocal8Bit(reason) : QString());
    }
    return found;
}

}  // namespace ovra
