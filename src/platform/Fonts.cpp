#include "platform/Fonts.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace ovra::fonts {
namespace {

struct Reading {
    std::mutex mutex;
    std::thread thread;
    std::atomic<bool> done{false};

    // A process that ends before its first text still waits for the thread, which must not outlive it.
    ~Reading() {
        if (thread.joinable()) {
            thread.join();
        }
    }
};

Reading& TheReading() {
    static Reading reading;
    return reading;
}

}  // namespace

void ReadInBackground(std::function<void()> read) {
    Reading& reading = TheReading();
    const std::scoped_lock lock(reading.mutex);
    if (!reading.thread.joinable()) {
        reading.done = false;
        reading.thread = std::thread(std::move(read));
    }
}

void WaitUntilRead() {
    Reading& reading = TheReading();
    if (reading.done) {
        return;
    }
    const std::scoped_lock lock(reading.mutex);
    if (reading.thread.joinable()) {
        reading.thread.join();
    }
    reading.done = true;
}

}  // namespace ovra::fonts
