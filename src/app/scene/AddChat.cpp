/*
 * Adds the chat, its composer and the short message form, and ties them to the mailbox through
 * callbacks in both directions. Sub_Mailer must already exist, as it is dereferenced at once.
 */
#include "app/scene/SceneBuilders.h"
#include "web/community/View_Resources.h"
#include "web/messages/MessangerService.h"
#include "web/messages/Sub_Mailer.h"
#include "web/messages/chat/ChatController.h"
#include "web/messages/chat/MailComposer.h"
#include "web/messages/chat/View_SendMessage.h"

namespace ovra {

void AddChat(const SceneContext& context) {
    Sub_Mailer& mailbox = *Sub_Mailer::Instance();
    auto& composer = context.scene.Add<MailComposer>();
    // The captured references name the objects themselves, not this function's locals, so the
    // hooks stay valid after it returns, for as long as those components live.
    auto& chat = context.scene.Add<ChatController>(
        composer, ChatController::Hooks{.pageShown =
                                            [](const QString& partner, const QString& message) {
                                                MessangerService::Instance()->AddState(partner, message);
                                            },
                                        .conversationsChanged = [&mailbox] { mailbox.GetReceived(false, ""); },
                                        .place = [&mailbox] { return mailbox.ChatSlot(); }});
    auto& shortMessage = context.scene.Add<View_SendMessage>();
    mailbox.SetChat({.open = [&chat](const ConversationRecord& conversation) { chat.Enable(conversation.ToJson()); },
                     .close =
                         [&chat, &composer] {
                             // The composer goes first and only if it is open, while the chat is
                             // disabled in either case.
                             if (composer.IsActive()) {
                                 composer.Disable();
                             }
                             chat.Disable();
                         },
                     .openConversation = [&chat] { return chat.CurrentPartner(); },
                     .writeShort =
                         [&shortMessage] {
                             // The community screen makes way for the form, and the callback given
                             // to Open brings the mailer back.
                             View_Resources::Instance()->Disable();
                             shortMessage.Open([] { View_Resources::Instance()->EnableMailerImmidiately(); });
                         }});
}

}  // namespace ovra
