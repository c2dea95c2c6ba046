#include "web/community/catalogue/AnswerDeadline.h"

#include "framework/scene/CommonManager.h"

namespace ovra {
namespace {

/// Owns one call and whatever waits for it.
class PendingCall : public QObject {
public:
    using QObject::QObject;

    /// Set when it is dropped, as it is deleted later and could still be answered meanwhile.
    bool dropped = false;
};

}  // namespace

void CallWithDeadline(QObject* holder, const std::function<void(const QObject* owner, CommunityMethod)>& call,
                      CommunityMethod callback) {
    auto* owner = new PendingCall(holder);
    auto finish = [owner, callback = std::move(callback)](const CommunityReply& reply) {
        if (owner->dropped) {
            return;
        }
        owner->dropped = true;
        // This may run within the request's own answer.
        owner->deleteLater();
        if (callback) {
            callback(reply);
        }
    };
    CommonManager::Schedule(
        owner, [finish] { finish(CommunityReply{.error = "No answer in time"}); }, kAnswerDeadline);
    call(owner, finish);
}

void DropCalls(QObject* holder) {
    for (QObject* child : holder->children()) {
        if (auto* call = dynamic_cast<PendingCall*>(child); call && !call->dropped) {
            call->dropped = true;
            call->deleteLater();
        }
    }
}

}  // namespace ovra
