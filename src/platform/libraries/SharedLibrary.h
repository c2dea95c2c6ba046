#pragma once

#include <optional>
#include <span>

#include <QLibrary>
#include <QString>

#include "platform/Log.h"

namespace ovra {

/// A system library, through Qt's loader, that the app opens when a feature first needs it rather than at the start, so
/// that the board does not carry the pages of the libraries that only printing, the lock or a joystick use. Once
/// opened, a library stays loaded for the process's life: the functions taken from it never dangle.
class SharedLibrary {
public:
    /// Opens the first of `names` (file names, as the system's loader looks them up) that can be opened.
    explicit SharedLibrary(std::span<const char* const> names);

    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    [[nodiscard]] bool IsOpen() const { return library_.isLoaded(); }

    /// Sets `function` to the library's function `name`. False, with the reason in `Problem()`, when it is missing.
    template <typename Function>
    bool Resolve(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(Find(name));
        return function != nullptr;
    }

    /// Why the library, or the last function asked for, could not be had; empty while nothing failed.
    [[nodiscard]] const QString& Problem() const { return problem_; }

private:
    void* Find(const char* name);

    QLibrary library_;
    QString problem_;
};

/// The table of a library's functions that `resolve(library, table)` fills, or nothing when the library or one of the
/// functions is missing. That is logged as a warning: the feature that asked reports its own failure.
template <typename Table, typename Resolve>
[[nodiscard]] std::optional<Table> LoadTable(std::span<const char* const> names, Resolve resolve) {
    SharedLibrary library(names);
    Table table{};
    if (library.IsOpen() && resolve(library, table)) {
        return table;
    }
    Log::Warning(library.Problem());
    return std::nullopt;
}

}  // namespace ovra
