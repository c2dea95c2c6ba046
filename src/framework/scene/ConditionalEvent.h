#pragma once

#include <QList>
#include <QVariant>

#include "framework/scene/Callbacks.h"

namespace ovra {

/// Decides whether a change may go ahead: by any number of conditions, and then by a gate that may ask the user.
class ConditionalEvent {
public:
    using ConditionDelegate = std::function<bool(const QVariant& value)>;
    /// Calls `goAhead`, at once or later, when it agrees.
    using ConditionAsyncDelegate = std::function<void(const QVariant& value, VoidMethod goAhead)>;

    void AddCondition(ConditionDelegate method) { listeners_.append(std::move(method)); }
    void SetAsyncCondition(ConditionAsyncDelegate method) { asyncListener_ = std::move(method); }

    /// With `allOrNothing` every condition must allow the value; without it one is enough.
    void CheckConditions(VoidMethod callback, const QVariant& value, bool allOrNothing = true) const {
        const auto allows = [&value](const ConditionDelegate& condition) { return condition(value); };
        const bool goAhead =
            allOrNothing ? std::ranges::all_of(listeners_, allows) : std::ranges::any_of(listeners_, allows);
        if (callback && goAhead) {
            asyncListener_ ? asyncListener_(value, std::move(callback)) : callback();
        }
    }

private:
    QList<ConditionDelegate> listeners_;
    ConditionAsyncDelegate asyncListener_;
};

}  // namespace ovra
