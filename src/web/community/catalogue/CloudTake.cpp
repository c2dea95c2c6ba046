/*
 * Chains two requests, each with its own deadline: the cloud's status first, then, if the resource
 * fits, the taking itself. Each reply that ends the chain opens a message, which receives
 * `answered`. Dropping the calls of `holder` ends the chain silently at either stage.
 */
#include "web/community/catalogue/CloudTake.h"

#include "platform/Log.h"
#include "platform/SourceText.h"
#include "ui/dialogs/Information.h"
#include "web/community/catalogue/AnswerDeadline.h"

namespace ovra {
namespace {

void TellFailure(const CommunityReply& reply, const VoidMethod& answered) {
    // Without an answer from the service, the log gets the transfer's own error, such as that of a
    // passed deadline.
    Log::Warning("The resource was not taken: " + (reply.answer ? reply.answer->message : reply.error));
    Information::Create("Uwaga"_pl, "Nie udało się dodać zasobu."_pl, answered, InfoType::Warning);
}

}  // namespace

void TakeIntoCloud(QObject* holder, const ServerResource& resource, VoidMethod taken, VoidMethod answered) {
    const auto askForRoom = [](const QObject* owner, CommunityMethod done) {
        CommunityMethods::GetCloudStatus(owner, std::move(done));
    };
    CallWithDeadline(
        holder, askForRoom,
        [holder, resource, taken = std::move(taken), answered = std::move(answered)](const CommunityReply& status) {
            // Empty both when the request failed and when its data can't be read as a status;
            // either way nothing is taken.
            const std::optional<CloudStatus> space =
                status.HasCode(ServerAnswer::kDone) ? CloudStatus::FromJson(status.Data()) : std::nullopt;
            if (!space) {
                TellFailure(status, answered);
                return;
            }
            // An exact fit passes: with room for 100 bytes and 90 used, a resource of 10 is taken
            // and one of 11 is refused.
            if (space->maxSpace < space->space + resource.Size()) {
                Information::Create("Uwaga!"_pl, "Brak wolnego miejsca w chmurze."_pl, answered);
                return;
            }
            const auto take = [id = resource.id](const QObject* owner, CommunityMethod done) {
                CommunityMethods::AcceptAsMine(owner, id, std::move(done));
            };
            CallWithDeadline(holder, take, [taken, answered](const CommunityReply& reply) {
                if (!reply.IsDone()) {
                    TellFailure(reply, answered);
                    return;
                }
                Information::Create("Sukces"_pl, "Dodano nowy element."_pl, answered);
                if (taken) {
                    taken();
                }
            });
        });
}

}  // namespace ovra
