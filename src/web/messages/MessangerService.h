#pragma once

#include <QQmlEngine>

#include "framework/scene/Callbacks.h"
#include "framework/scene/SefuBehaviour.h"
#include "platform/FrameLoop.h"
#include "web/messages/MessageMarks.h"

namespace ovra {

/// Tells the user that friends have written. From the end of the start on, it asks the web service every while for
/// the messages newer than the newest one the user has seen, keeps the newest unread one of each sender, and either
/// has the open mailbox refresh itself or shows the new-message button. It also keeps, per conversation, the newest
/// message the user has been shown, in "receivedMessages.cfg".
class MessangerService : public ovra::SefuBehaviour, public Published<MessangerService> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    /// Whether the new-message button is on show.
    Q_PROPERTY(bool newMessage READ HasNewMessage NOTIFY newMessageChanged)

public:
    static constexpr Seconds kAskInterval{20};
    /// A service that takes longer is taken to have failed, so that a stalled one does not end the polling.
    static constexpr Seconds kAnswerTimeout{10};
    inline static const QString kFileName = "receivedMessages.cfg";

    /// What the poller needs of the mailbox, which lies on a screen above it.
    struct Mailbox {
        std::function<bool()> isOpen;
        /// New messages arrived while it is open.
        VoidMethod refresh;
        /// Closes the current screen and opens the community screen at the mailbox.
        VoidMethod open;
    };

    explicit MessangerService(Mailbox mailbox, Seconds askInterval = kAskInterval);

    /// Starts polling; once the start has reached the home menu. Calling it again starts afresh.
    void Enable();
    /// The largest id over all conversations, not one conversation's: the service answers what is newer than it.
    [[nodiscard]] int GetLastID() const { return receivedMessages_.Largest(); }
    /// The user has been shown message `message` (a decimal text) of the conversation with `partner`.
    void AddState(const QString& partner, const QString& message);
    void LoadReceivedState();
    void SaveReceivedState() const;
    /// The click of the new-message button.
    Q_INVOKABLE void NewMessageAction();

    /// The newest message seen, per partner.
    [[nodiscard]] const MessageMarks& ReceivedMessages() const { return receivedMessages_; }
    /// The newest unread message, per sender. Memory only.
    [[nodiscard]] const MessageMarks& NewMessages() const { return newMessages_; }
    [[nodiscard]] bool HasNewMessage() const { return newMessage_; }
    [[nodiscard]] bool IsEnabled() const { return enabled_; }
    /// How often it has asked the service since it was made.
    [[nodiscard]] int Asked() const { return asked_; }

signals:
    void newMessageChanged();

private:
    void Asking();
    void Ask();
    void Answered(bool success, const QString& reply);
    /// Whether the answer held anything new.
    bool TakeNews(const QString& reply);
    void SetNewMessage(bool shown);

    Mailbox mailbox_;
    Seconds askInterval_;
    MessageMarks receivedMessages_;
    MessageMarks newMessages_;
    bool newMessage_ = false;
    bool enabled_ = false;
    /// Counts the polls, so that the answer of one that timed out is not taken for that of the next.
    int poll_ = 0;
    int asked_ = 0;
};

/// Reads an answer of the check for new messages into `news`: for each sender but the user, the id of the last message
/// in answer order that is newer than the sender's mark in `received` (any, when there is no mark). Elements that are
/// not a pair of decimal ids are passed over. Answers whether anything was new.
bool ReadNewMessages(const QString& reply, int ownID, const MessageMarks& received, MessageMarks& news);

}  // namespace ovra
