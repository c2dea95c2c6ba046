#pragma once

#include "platform/FrameLoop.h"
#include "web/community/CommunityMethods.h"

namespace ovra {

/// How long the community screen waits for an answer. A silent service fails a request sooner, by the web client's idle
/// timeout; this bounds one that keeps the request open with a trickle and never finishes it.
inline constexpr Seconds kAnswerDeadline{15};

/// Makes a request of `call` with an owner of its own, a child of `holder`, and hands `callback` the reply, or a failed
/// transfer once `kAnswerDeadline` has passed without one. `DropCalls` and deleting `holder` drop it.
void CallWithDeadline(QObject* holder, const std::function<void(const QObject* owner, CommunityMethod)>& call,
                      CommunityMethod callback);

/// Drops every call of `holder`: none of them calls back.
void DropCalls(QObject* holder);

}  // namespace ovra
