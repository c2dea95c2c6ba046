/*
 * Lists the calling thread's return addresses as text, at most 64 deep.
 */
#include "platform/CallStack.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <execinfo.h>

namespace ovra {

QString CurrentCallStack() {
    constexpr int kDeepest = 64;
    std::array<void*, kDeepest> calls{};
    const int count = backtrace(calls.data(), kDeepest);
    // One allocated block holds all the strings, so a single free releases them; null leaves the
    // stack empty.
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(calls.data(), count), &std::free);

    QString stack;
    for (int i = 0; names && i < count; ++i) {
        stack += QString("  at %1\n").arg(QString::fromLocal8Bit(names[i]));
    }
    return stack;
}

}  // namespace ovra
