#pragma once

#include <QQmlEngine>

#include "framework/scene/Callbacks.h"
#include "ui/shell/SubView.h"
#include "web/messages/chat/ChatMessages.h"
#include "web/messages/chat/ChatMethods.h"
#include "web/messages/chat/ChatPaging.h"

namespace ovra {

class MailComposer;

/// One conversation of the mailbox as a column of bubbles, ten messages a page, newest at the bottom, with a quick
/// reply by typed text or by a sentence of symbols. The draft of a reply stays until the service has taken it.
class ChatController : public ovra::SubView, public Published<ChatController> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(ovra::ChatMessages* messages READ Messages CONSTANT)
    Q_PROPERTY(QString partnerName READ PartnerName NOTIFY pageChanged)
    Q_PROPERTY(QString rangeText READ RangeText NOTIFY pageChanged)
    Q_PROPERTY(bool hasOlder READ HasOlder NOTIFY pageChanged)
    Q_PROPERTY(bool hasNewer READ HasNewer NOTIFY pageChanged)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool sending READ IsSending NOTIFY sendingChanged)
    /// The typed text of the quick reply.
    Q_PROPERTY(QString draft READ Draft WRITE SetDraft NOTIFY draftChanged)
    /// Symbols of a reply that the service has not taken yet.
    Q_PROPERTY(int pendingSymbols READ PendingSymbols NOTIFY draftChanged)

public:
    /// What the chat tells the rest of the app.
    struct Hooks {
        /// The newest message of a conversation's page was shown: partner's id, message id.
        std::function<void(const QString& partner, const QString& message)> pageShown;
        /// A message was deleted, so the conversations' counts changed.
        VoidMethod conversationsChanged;
        /// The item of the mailbox that the page fills.
        std::function<QQuickItem*()> place;
    };

    ChatController(MailComposer& composer, Hooks hooks);
    ~ChatController() override;
    Q_DISABLE_COPY_MOVE(ChatController)

    /// Opens a conversation record of "GetMyConversations" at its newest page.
    void Enable(const Json& client);
    /// Loads the current page.
    Q_INVOKABLE void Enable() override;
    /// Forgets the conversation.
    Q_INVOKABLE void Disable() override;
    /// The same page again.
    void Reload() { Enable(); }
    Q_INVOKABLE void ShowNext();
    Q_INVOKABLE void ShowBack();
    /// The quick reply's send button: sends the typed text, with the symbols still waiting when there are any.
    Q_INVOKABLE void SendText();
    /// Chooses a sentence of symbols and sends it at once, after the typed text.
    Q_INVOKABLE void SendPecsSentence();
    /// Drops the symbols that are waiting to be sent.
    Q_INVOKABLE void DropPendingSymbols();
    /// A full message to the partner.
    Q_INVOKABLE void OpenComposer();

    /// The bubbles' buttons, by row of `messages`.
    Q_INVOKABLE void Read(int row) const;
    Q_INVOKABLE void ReadContent(int row) const;
    Q_INVOKABLE void Response(int row);
    Q_INVOKABLE void Delete(int row);

    [[nodiscard]] ChatMessages* Messages() { return &messages_; }
    [[nodiscard]] const ChatPaging& Paging() const { return paging_; }
    /// The open conversation's record; null when there is none.
    [[nodiscard]] const Json& CurrentAddress() const { return currentAddress_; }
    /// The partner's id; empty when no conversation is open.
    [[nodiscard]] QString CurrentPartner() const;
    [[nodiscard]] QString PartnerName() const;
    [[nodiscard]] QString RangeText() const { return paging_.RangeText(); }
    [[nodiscard]] bool HasOlder() const { return paging_.HasOlder(); }
    [[nodiscard]] bool HasNewer() const { return paging_.HasNewer(); }
    [[nodiscard]] bool IsLoading() const { return loading_; }
    [[nodiscard]] bool IsSending() const { return sending_; }
    [[nodiscard]] const QString& Draft() const { return draft_; }
    void SetDraft(const QString& draft);
    [[nodiscard]] int PendingSymbols() const { return static_cast<int>(currentSentence_.size()); }

signals:
    void pageChanged();
    void loadingChanged();
    void sendingChanged();
    void draftChanged();

private:
    void Clear();
    void Load();
    void PageArrived(const CommunityReply& reply);
    void FetchPictures();
    void Send(const QImage& picture);
    void SendAnswered(const CommunityReply& reply);
    /// Would tell the partner's device; the app has no push service behind it.
    static void SendPush(const QString& pushID);
    void SetLoading(bool loading);
    void SetSending(bool sending);

    MailComposer& composer_;
    Hooks hooks_;
    ChatMessages messages_;
    ChatPaging paging_;
    Json currentAddress_;
    /// The conversation that the draft belongs to.
    Json draftAddress_;
    QString draft_;
    QString sentDraft_;
    QList<int> currentSentence_;
    QImage sentencePicture_;
    bool loading_ = false;
    bool sending_ = false;
};

}  // namespace ovra
