/*
 * Fetches the user's conversations, turns them into rows and passes the chosen one to the chat
 * page through the callbacks in chat_. Enable and RaiseNewReceived both lead to GetReceived, whose
 * reply comes later to Answered, which builds the rows and may open one; a click goes through the
 * same Open. openId_ decides which row is shown as current, and markedNewConversations_ lets
 * RaiseNewReceived pass over news that a row already shows. The list's requests share one
 * collection, so a new fetch or leaving the panel disposes of the one before.
 */
#include "web/messages/Sub_Mailer.h"

#include <QQuickItem>

#include "framework/net/ServerAnswer.h"
#include "framework/net/ServerManager.h"
#include "framework/scene/Notices.h"
#include "platform/SourceText.h"
#include "settings/UserConfig.h"
#include "web/community/CommunityMethods.h"

namespace ovra {
namespace {

const QString kCollection = "conversation";

}  // namespace

Sub_Mailer::Sub_Mailer(MessangerService& service) : SubView("Ovra/Web/messages/MailboxPanel.qml"), service_(service) {}

void Sub_Mailer::Enable() {
    SubView::Enable();
    markedNewConversations_.clear();
    GetReceived(true, {});
}

void Sub_Mailer::Disable() {
    if (chat_.close) {
        chat_.close();
    }
    Clear();
    // Forgotten here so that a later listing does not show a row as current when its chat has been
    // closed.
    openId_.clear();
    ActualizeTitlebar({});
    SubView::Disable();
}

void Sub_Mailer::Clear() {
    ServerManager::DisposeCollection(kCollection);
    SetLoading(false);
    DropRows();
}

// The exchange empties the member before the rows are cleared, so nothing run by a row's Clear can
// find a dropped row in the list. With answered_ false, IsEmpty stays false until a new list has
// really come.
void Sub_Mailer::DropRows() {
    answered_ = false;
    for (MessangerClientTile* row : std::exchange(currentConversations_, {})) {
        row->Clear();
    }
    emit rowsChanged();
}

void Sub_Mailer::GetReceived(bool enableFirst, const QString& enableOnuser) {
    ServerManager::DisposeCollection(kCollection);
    DropRows();
    SetLoading(true);
    const int user = UserConfig::Instance() ? UserConfig::Instance()->USER_ID : 0;
    ServerManager::SendField(this, "id", QString::number(user), CommunityMethods::MainUrl("GetMyConversations"),
                             [this, enableFirst, enableOnuser](bool success, const QString& reply) {
                                 Answered(success, reply, enableFirst, enableOnuser);
                             },
                             {.collection = kCollection});
}

// On a failed request or an unusable answer answered_ stays false, so the panel has no rows and
// does not claim to be empty either.
void Sub_Mailer::Answered(bool success, const QString& reply, bool enableFirst, const QString& enableOnuser) {
    SetLoading(false);
    if (!success) {
        Notices::Instance()->Inform("Uwaga"_pl, "Chmura niedostępna"_pl);
        return;
    }
    const auto answer = ServerAnswer::Parse(reply);
    if (!answer || !answer->IsCode100() || !answer->data.is_array()) {
        return;
    }
    bool first = true;
    for (const ConversationRecord& record : ConversationRecord::ListFromJson(answer->data)) {
        // The exchange runs for every record, so `first` holds for the first one only. For ids
        // "7", "8", "9", enableFirst opens "7", while enableOnuser "8" opens "8".
        const bool opening =
            (std::exchange(first, false) && enableFirst) || (!enableOnuser.isEmpty() && enableOnuser == record.id);
        if (opening) {
            Open(record);
        }
        auto* row = new MessangerClientTile(record, {}, this);
        row->Init(
            row->Title(), [this, row] { Click(row); }, record.id);
        // The conversation opened here shows its newest page, which counts as seen; marked, it would not be
        // refreshed when its partner writes again.
        if (!opening && service_.NewMessages().Has(record.id)) {
            row->Sign();
            markedNewConversations_.append(record.id);
        }
        if (!record.avatar.isEmpty()) {
            row->LoadAvatar(record.avatar);
        }
        // Open ran before this row joined the list, so its loop could not reach the row; the
        // current state is set here instead.
        row->SetCurrent(record.id == openId_);
        currentConversations_.append(row);
    }
    answered_ = true;
    emit rowsChanged();
}

void Sub_Mailer::Click(MessangerClientTile* row) {
    markedNewConversations_.removeOne(row->Record().id);
    row->UnSign();
    Open(row->Record());
}

void Sub_Mailer::Open(const ConversationRecord& conversation) {
    openId_ = conversation.id;
    for (MessangerClientTile* row : currentConversations_) {
        row->SetCurrent(row->Record().id == openId_);
    }
    if (chat_.open) {
        chat_.open(conversation);
    }
    ActualizeTitlebar(conversation.client);
}

void Sub_Mailer::RaiseNewReceived() {
    const bool needed = std::ranges::any_of(currentConversations_, [&](const MessangerClientTile* row) {
        const QString& id = row->Record().id;
        return service_.NewMessages().Has(id) && !markedNewConversations_.contains(id);
    });
    if (needed) {
        // Naming the open conversation makes the new list open it again; an empty name opens none.
        GetReceived(false, chat_.openConversation ? chat_.openConversation() : QString());
    }
}

void Sub_Mailer::WriteShortMessage() {
    if (chat_.writeShort) {
        chat_.writeShort();
    }
}

void Sub_Mailer::ActualizeTitlebar(const QString& partner) {
    if (std::exchange(partner_, partner) != partner) {
        emit partnerChanged();
    }
}

QQuickItem* Sub_Mailer::ChatSlot() const {
    return Item() ? Item()->findChild<QQuickItem*>("chatSlot") : nullptr;
}

void Sub_Mailer::SetLoading(bool loading) {
    if (std::exchange(loading_, loading) != loading) {
        emit loadingChanged();
    }
}

}  // namespace ovra
