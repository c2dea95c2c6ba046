#pragma once

#include "service/Service.h"
#include "support/access/AccessBench.h"
#include "support/platform/FakeSound.h"
#include "support/platform/FakeSystem.h"
#include "web/messages/MessangerService.h"
#include "web/messages/chat/ChatController.h"
#include "web/messages/chat/MailComposer.h"

namespace ovra::test {

/// Two friends on the real web service: the app is signed in as A ("Ala"), and B ("Bartek") writes through the service
/// as another device would.
class ChatBench : public FakeSystem, public AccessBench {
protected:
    ChatBench();

    void Build(Scene& built) override;
    void SetUp() override;

    /// Posts a form as B's device would, and waits for the answer; the answer's Code.
    int PostAs(const QString& method, const Form& form);
    /// Messages from B to A.
    void WriteFromB(int count, const QString& text = "Wiadomość");
    /// The conversation record that the mailbox hands over.
    [[nodiscard]] Json ConversationWithB();
    /// Opens the conversation with B, and waits for its page.
    void OpenChat();
    /// The messages of the conversation as the service keeps them, newest first, as B reads them.
    [[nodiscard]] Json ServiceMessages(int range = 100, int counter = 0);
    void StopService();

    [[nodiscard]] static ChatController& Chat() { return *ChatController::Instance(); }
    [[nodiscard]] static MailComposer& Composer() { return *MailComposer::Instance(); }
    /// The ids of the bubbles, from the bottom up.
    [[nodiscard]] static QList<int> Shown();
    [[nodiscard]] bool PageArrived() {
        return StepUntil([] { return !Chat().IsLoading(); });
    }

    qint64 maxSpace = service::ServiceOptions::kDefaultSpace;
    std::optional<service::Service> web;
    service::Account a;
    service::Account b;
    FakeSpeech speech;
};

}  // namespace ovra::test
