#pragma once

#include <QString>

namespace ovra {

/// The calling thread's stack for an error report: one line a call, the innermost first.
[[nodiscard]] QString CurrentCallStack();

}  // namespace ovra
