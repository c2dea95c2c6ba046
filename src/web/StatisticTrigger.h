#pragma once

#include <QObject>

#include "platform/FrameLoop.h"

namespace ovra {

/// Reports that something, such as a screen, was shown, and for how long.
class StatisticTrigger : public QObject {
public:
    struct Options {
        /// "_enable" or "_disable" is added to it.
        QString action;
        QString message;
        bool enableOnStart = true;
        bool sendCloseWithTimeOnDisable = true;
    };

    explicit StatisticTrigger(Options options) : options_(std::move(options)) {}

    /// Only a change counts.
    void SetEnabled(bool enabled);

private:
    Options options_;
    std::optional<Seconds> enabledAt_;
};

}  // namespace ovra
