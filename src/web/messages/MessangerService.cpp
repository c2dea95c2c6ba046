/*
 * Runs the check for new messages as a loop: Asking waits, Ask sends the request together with a
 * timeout, and whichever of the two ends the poll leads back to Asking. An answer is compared with
 * the stored marks of seen messages, and what is newer goes into the unread marks. AddState works
 * the other way: it raises the seen mark, clears the matching unread one and saves. Waits and
 * requests are kept under separate names so that each kind can be cancelled alone.
 */
#include "web/messages/MessangerService.h"

#include "framework/files/IO.h"
#include "framework/net/ServerManager.h"
#include "framework/scene/CommonManager.h"
#include "platform/Log.h"
#include "platform/Profile.h"
#include "settings/UserConfig.h"

namespace ovra {
namespace {

const QString kCollection = "messangerService";
const QString kWaits = "messangerServiceWaits";

QString MarksPath() {
    return Profile::DataPath(MessangerService::kFileName);
}

std::optional<int> IdOf(const QString& text) {
    return IntFromText(text.toStdString());
}

/// A decimal text, as the service sends ids; none for anything else.
std::optional<QString> IdText(const Json& json) {
    if (!json.is_string()) {
        return std::nullopt;
    }
    const QString text = *AsText(json);
    return IdOf(text) ? std::optional(text) : std::nullopt;
}

}  // namespace

MessangerService::MessangerService(Mailbox mailbox, Seconds askInterval)
    : mailbox_(std::move(mailbox)), askInterval_(askInterval) {}

void MessangerService::Enable() {
    // Ends the waits and requests of an earlier call, which would otherwise go on as a second
    // loop.
    CommonManager::RemoveSchedules(kWaits);
    ServerManager::DisposeCollection(kCollection);
    enabled_ = true;
    newMessages_.Clear();
    // Has to come before the first poll, which sends the largest loaded id.
    LoadReceivedState();
    Asking();
}

void MessangerService::LoadReceivedState() {
    receivedMessages_.Clear();
    const QString path = MarksPath();
    // The callback holds `path` by reference, so it must run before this method returns.
    IO::LoadUserJson(path, [&](const Json& json) {
        if (!json.is_array()) {
            return false;
        }
        // The readable marks are used even when others were left out. The next save writes only
        // those, hence the call to keep the file first.
        if (!receivedMessages_.Read(json)) {
            IO::KeepBeforeWriting(path);
        }
        return true;
    });
}

void MessangerService::SaveReceivedState() const {
    IO::SaveJson(MarksPath(), receivedMessages_.ToJson());
}

void MessangerService::AddState(const QString& partner, const QString& message) {
    const auto seen = IdOf(message);
    if (!seen) {
        return;
    }
    const auto stored = receivedMessages_.Get(partner);
    // The mark only moves forward: with "40" stored, seeing "35" changes nothing and "41" replaces
    // it.
    if (!stored || IdOf(*stored).value_or(0) < *seen) {
        receivedMessages_.Set(partner, message);
    }
    // Only the very id that is unread clears it: seeing "45" while "50" is unread leaves the
    // sender's entry.
    if (newMessages_.Get(partner) == message) {
        newMessages_.Remove(partner);
    }
    SaveReceivedState();
}

void MessangerService::NewMessageAction() {
    SetNewMessage(false);
    if (mailbox_.open) {
        mailbox_.open();
    }
}

void MessangerService::Asking() {
    CommonManager::Schedule(
        this, [this] { Ask(); }, askInterval_, kWaits);
}

void MessangerService::Ask() {
    ServerManager::DisposeCollection(kCollection);
    // Both callbacks below hold their own poll's number. If poll 3 times out, poll_ moves to 4,
    // and a late answer to 3 no longer matches.
    const int poll = ++poll_;
    ++asked_;
    const int user = UserConfig::Instance() ? UserConfig::Instance()->USER_ID : 0;
    ServerManager::SendForm(this, {{"user", QString::number(user)}, {"last_message", QString::number(GetLastID())}},
                            UserConfig::ServerURL() + "api/get?method=CheckForNewMessage",
                            [this, poll](bool success, const QString& reply) {
                                if (poll == poll_) {
                                    // The timeout must go before Answered runs. Left in place, it
                                    // would fire during the next wait, while the number still
                                    // matches, and start a second one. Removed afterwards, it
                                    // would take the newly scheduled wait with it, as both share a
                                    // name.
                                    CommonManager::RemoveSchedules(kWaits);
                                    Answered(success, reply);
                                }
                            },
                            {.collection = kCollection});
    CommonManager::Schedule(
        this,
        [this, poll] {
            if (poll == poll_) {
                Log::Info("No answer to the check for new messages");
                ServerManager::DisposeCollection(kCollection);
                ++poll_;
                Asking();
            }
        },
        kAnswerTimeout, kWaits);
}

void MessangerService::Answered(bool success, const QString& reply) {
    if (success && TakeNews(reply)) {
        // A mailbox without an isOpen callback counts as closed, so the button is shown.
        if (mailbox_.isOpen && mailbox_.isOpen()) {
            Log::Info("Active");
            if (mailbox_.refresh) {
                mailbox_.refresh();
            }
        } else {
            SetNewMessage(true);
        }
    }
    // Reached after failures and empty answers too, or the polling would end there.
    Asking();
}

bool MessangerService::TakeNews(const QString& reply) {
    const int own = UserConfig::Instance() ? UserConfig::Instance()->USER_ID : 0;
    return ReadNewMessages(reply, own, receivedMessages_, newMessages_);
}

bool ReadNewMessages(const QString& reply, int ownID, const MessageMarks& received, MessageMarks& news) {
    // Only the list is read: whatever the code says, its messages are there.
    const Json data = Member(ParseJson(reply.toUtf8()).value_or(Json()), "Data");
    if (!data.is_array()) {
        Log::Info("The check for new messages had no list: " + reply.left(200));
        return false;
    }
    bool found = false;
    for (const Json& element : data) {
        const auto sender = IdText(Member(element, "from_user"));
        const auto id = IdText(Member(element, "id"));
        if (!sender || !id || IdOf(*sender) == ownID) {
            continue;
        }
        const auto stored = received.Get(*sender);
        // With a mark of 40, id 41 is new and 40 is not. The comparison is with the seen marks,
        // not with `news`, so a message that stays unread counts as new again whenever an answer
        // repeats it.
        if (!stored || IdOf(*stored).value_or(0) < *IdOf(*id)) {
            news.Set(*sender, *id);
            found = true;
        }
    }
    return found;
}

void MessangerService::SetNewMessage(bool shown) {
    if (std::exchange(newMessage_, shown) != shown) {
        emit newMessageChanged();
    }
}

}  // namespace ovra
