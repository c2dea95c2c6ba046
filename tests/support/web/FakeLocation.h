/*
 * Stands in for the device's location service: a test sets the public fields, and the code under
 * test reads them through the `Location` interface.
 */
#pragma once

#include "platform/system/Location.h"

namespace ovra::test {

/// A location service that answers as the test sets it.
class FakeLocation : public Location {
public:
    [[nodiscard]] bool IsEnabledByUser() const override { return enabled; }
    void Start() override {
        // Counts repeated starts too, also those made while it is running.
        ++starts;
        running = true;
    }
    // The status that a test sets shows only between `Start` and `Stop`; it is kept meanwhile and
    // shows again after the next start.
    [[nodiscard]] Status GetStatus() const override { return running ? status : Status::Stopped; }
    [[nodiscard]] Fix LastFix() const override { return fix; }
    void Stop() override { running = false; }

    bool enabled = true;
    bool running = false;
    Status status = Status::Initializing;
    Fix fix;
    int starts = 0;
};

}  // namespace ovra::test
