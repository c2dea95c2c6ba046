#pragma once

#include <QQmlEngine>

#include "ui/shell/SubView.h"
#include "web/messages/MessangerClientTile.h"
#include "web/messages/MessangerService.h"

namespace ovra {

/// The mailbox, the third panel of the community screen: one row for each conversation, marked while it holds
/// messages the user has not seen, and the chat page of the one that is open.
class Sub_Mailer : public ovra::SubView, public Published<Sub_Mailer> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(QList<ovra::MessangerClientTile*> rows READ Rows NOTIFY rowsChanged)
    Q_PROPERTY(int count READ Count NOTIFY rowsChanged)
    /// The partner of the open conversation, for the title "Rozmowa z: ..."; empty when none is open.
    Q_PROPERTY(QString partner READ Partner NOTIFY partnerChanged)
    /// Whether the list is being fetched.
    Q_PROPERTY(bool loading READ IsLoading NOTIFY loadingChanged)
    /// Whether the last answer came and listed nothing.
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY rowsChanged)

public:
    /// The chat page, which lies above the mailbox. It opens a conversation's newest page, closes, and names the
    /// partner of the conversation it shows (empty for none).
    struct ChatPage {
        std::function<void(const ConversationRecord& conversation)> open;
        VoidMethod close;
        std::function<QString()> openConversation;
        /// Leaves the community for the screen of a short message with a title, to a friend chosen as it is sent.
        VoidMethod writeShort;
    };

    explicit Sub_Mailer(MessangerService& service);

    void SetChat(ChatPage chat) { chat_ = std::move(chat); }

    /// Shows the panel, lists the conversations and opens the first one.
    void Enable() override;
    void Disable() override;

    /// Lists the conversations anew; opens the first one, or the one with that partner when it is listed.
    void GetReceived(bool enableFirst, const QString& enableOnuser);
    /// New messages came while the mailbox is open: it lists anew when they belong to a row not yet marked.
    void RaiseNewReceived();
    /// The short message screen, for a message with a title.
    Q_INVOKABLE void WriteShortMessage();
    /// The title of the open conversation.
    void ActualizeTitlebar(const QString& partner);
    /// Aborts the list's request and lets the rows go.
    void Clear();

    [[nodiscard]] const QList<MessangerClientTile*>& Rows() const { return currentConversations_; }
    [[nodiscard]] int Count() const { return static_cast<int>(currentConversations_.size()); }
    [[nodiscard]] const QString& Partner() const { return partner_; }
    [[nodiscard]] bool IsLoading() const { return loading_; }
    [[nodiscard]] bool IsEmpty() const { return answered_ && currentConversations_.isEmpty(); }
    [[nodiscard]] const QStringList& MarkedNewConversations() const { return markedNewConversations_; }
    /// Where the chat page puts itself, beside the list; null while the panel has not been shown.
    [[nodiscard]] QQuickItem* ChatSlot() const;

signals:
    void rowsChanged();
    void partnerChanged();
    void loadingChanged();

private:
    void Answered(bool success, const QString& reply, bool enableFirst, const QString& enableOnuser);
    void Open(const ConversationRecord& conversation);
    void Click(MessangerClientTile* row);
    void SetLoading(bool loading);
    void DropRows();

    MessangerService& service_;
    ChatPage chat_;
    QList<MessangerClientTile*> currentConversations_;
    QStringList markedNewConversations_;
    QString partner_;
    /// The partner of the conversation last opened from here.
    QString openId_;
    bool loading_ = false;
    bool answered_ = false;
};

}  // namespace ovra
