#pragma once

#include <functional>

// The system's fonts are read once a process, which takes a good part of the start. They are read on a thread of their
// own while the rest of the start goes on, and the first text waits for them.
namespace ovra::fonts {

/// Runs `read` on a thread of its own. Call it before anything lays out text, and once.
void ReadInBackground(std::function<void()> read);

/// Waits for the reading, if one was started. Call it before the first text is laid out; later calls return at once.
void WaitUntilRead();

}  // namespace ovra::fonts
