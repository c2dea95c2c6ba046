#include "app/scene/SceneBuilders.h"
#include "web/messages/MessangerService.h"
#include "web/messages/chat/ChatController.h"
#include "web/messages/chat/MailComposer.h"
#include "web/messages/chat/View_SendMessage.h"

namespace ovra {

void AddChat(const SceneContext& context) {
    auto& composer = context.scene.Add<MailComposer>();
    context.scene.Add<ChatController>(
        composer, ChatController::Hooks{.pageShown = [](const QString& partner, const QString& message) {
            if (MessangerService* poller = MessangerService::Instance()) {
                poller->AddState(partner, message);
            }
        }});
    // Nothing opens it; a screen of the navigation may.
    context.scene.Add<View_SendMessage>();
}

}  // namespace ovra
