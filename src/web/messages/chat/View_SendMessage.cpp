/*
 * Sends a cloud message in two steps: the send button asks the service for the clients and lists
 * them, and a tap on a row sends the current title and text to that client. The screen closes as
 * soon as the request is made, so the outcome appears later as a dialog over whatever is then on
 * show. Leaving by Back runs the callback given to Open once.
 */
#include "web/messages/chat/View_SendMessage.h"

#include "platform/Log.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/ListController.h"

namespace ovra {

View_SendMessage::View_SendMessage()
    : View({.qml = "Ovra/Web/messages/chat/SendMessageScreen.qml", .title = "Wiadomość"_pl, .icon = "mail"}) {}

void View_SendMessage::Open(VoidMethod back) {
    back_ = std::move(back);
    Enable();
}

void View_SendMessage::Back() {
    Disable();
    // The callback is taken out of back_ before it runs, so a second Back only disables the
    // screen, and a callback that opens this screen again can store a new one.
    if (const VoidMethod back = std::exchange(back_, {})) {
        back();
    }
}

void View_SendMessage::GetUsers() {
    CommunityMethods::GetAllClients(this, [this](const CommunityReply& reply) { GetClientsCallback(reply); });
}

void View_SendMessage::GetClientsCallback(const CommunityReply& reply) {
    Log::Info("Clients: " + (reply.Arrived() ? reply.answer->message : reply.error));
    if (!reply.Arrived() || !reply.Data().is_array()) {
        return;
    }
    QList<ListRow> rows;
    for (const Json& client : reply.Data()) {
        const std::optional<QString> id = AsText(Member(client, "id"));
        // toInt gives 0 for text that is no number, so "12" becomes a row while "abc" and "0" are
        // left out.
        if (!id || !id->toInt()) {
            continue;
        }
        rows.append({.title = AsText(Member(client, "name")).value_or(QString()),
                     .onClick = [this, id = *id](ListController& /*list*/) { SendMessage(id); },
                     .closeAfterClick = true});
    }
    ListController::Create(
        "Użytkownicy"_pl, rows,
        {.searchEnabled = true, .emptyHint = "Dodaj przyjaciół w chmurze, a będziesz mógł do nich pisać."_pl});
}

void View_SendMessage::SendMessage(const QString& userID) {
    const int recipient = userID.toInt();
    Log::Info("Sending to: " + QString::number(recipient));
    // The answer comes after the screen has closed, and says how it went; only Code 200 means that it was delivered.
    ChatMethods::AddSimpleMessage(this, recipient, title, message, [](const CommunityReply& reply) {
        if (reply.HasCode(ServerAnswer::kFound)) {
            Information::Create("Sukces"_pl, "Wiadomość wysłana"_pl);
        } else if (reply.HasCode(ChatMethods::kNoSpace)) {
            Information::Create("Uwaga"_pl, "Brak wolnego miejsca w chmurze. Zwolnij zasoby."_pl);
        } else {
            // What the transfer or the service says is for the log: to the user it is a text in another language.
            Log::Info("The message was not sent: " + (reply.Arrived() ? reply.answer->message : reply.error));
            Information::Create("Błąd"_pl, "Nie udało się wysłać wiadomości. Sprawdź połączenie i spróbuj ponownie."_pl,
                                {}, InfoType::Error);
        }
    });
    Back();
}

}  // namespace ovra
