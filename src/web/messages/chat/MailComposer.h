#pragma once

#include <QImage>
#include <QQmlEngine>

#include "ui/shell/SubView.h"
#include "web/community/CloudRecords.h"
#include "web/messages/MessageRecords.h"
#include "web/messages/chat/ChatMethods.h"

namespace ovra {

/// A full message from the chat: a title, a text, a sentence of symbols that travels as words and as a picture, one
/// or more friends, and resources of the user's cloud attached by reference. It stays open with all that was written
/// until the service has taken the message.
class MailComposer : public ovra::SubView, public Published<MailComposer> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(QString title READ Title WRITE SetTitle NOTIFY draftChanged)
    Q_PROPERTY(QString content READ Content WRITE SetContent NOTIFY draftChanged)
    /// Each has a `name`.
    Q_PROPERTY(QVariantList recipients READ Recipients NOTIFY recipientsChanged)
    /// Each has a `name`, a `size` text, an `icon` and, for a symbol, its `picture`.
    Q_PROPERTY(QVariantList attachments READ Attachments NOTIFY attachmentsChanged)
    Q_PROPERTY(QImage sentencePicture READ SentencePicture NOTIFY sentenceChanged)
    Q_PROPERTY(bool sending READ IsSending NOTIFY sendingChanged)

public:
    struct Recipient {
        QString id;
        QString name;
    };
    struct Attachment {
        ServerResource resource;
        QImage picture;
    };

    MailComposer();

    Q_INVOKABLE void Enable() override;
    /// A new message to the partner of a conversation record.
    void EnableWrite(const Json& client);
    /// A reply to a message, to its sender.
    void EnableWrite(const MessageServer& message);
    /// Closes it and forgets what was written.
    Q_INVOKABLE void Disable() override;
    Q_INVOKABLE void Decline() { Disable(); }

    Q_INVOKABLE void AddContact();
    Q_INVOKABLE void AddResource();
    Q_INVOKABLE void RemoveRecipient(int row);
    Q_INVOKABLE void RemoveAttachment(int row);
    Q_INVOKABLE void EditSentence();
    Q_INVOKABLE void Accept();

    /// Adds a friend's row, once.
    void AddRecipient(const QString& id, const QString& name);
    /// Adds a resource's tile, once, and asks for its picture.
    void AddAttachment(const ServerResource& resource);
    /// The icon that stands for a kind of resource; a symbol's own thumbnail is fetched instead.
    [[nodiscard]] static QString IconOf(const ServerResource& resource);

    [[nodiscard]] const QString& Title() const { return title_; }
    void SetTitle(const QString& title);
    [[nodiscard]] const QString& Content() const { return content_; }
    void SetContent(const QString& content);
    [[nodiscard]] const QList<Recipient>& RecipientList() const { return recipients_; }
    [[nodiscard]] const QList<Attachment>& AttachmentList() const { return attachments_; }
    [[nodiscard]] const QList<int>& Sentence() const { return sentenceList_; }
    [[nodiscard]] const QImage& SentencePicture() const { return sentencePicture_; }
    [[nodiscard]] bool IsSending() const { return sending_; }

    /// Runs after a message was delivered, with its recipients' ids.
    std::function<void(const QStringList& recipients)> delivered;

signals:
    void draftChanged();
    void recipientsChanged();
    void attachmentsChanged();
    void sentenceChanged();
    void sendingChanged();

public:
    [[nodiscard]] QVariantList Recipients() const;
    [[nodiscard]] QVariantList Attachments() const;

private:
    void GetSpriteFromResource(const ServerResource& resource);
    void Answered(const CommunityReply& reply);
    void SetSending(bool sending);

    QString title_;
    QString content_;
    QList<Recipient> recipients_;
    QList<Attachment> attachments_;
    QList<int> sentenceList_;
    QList<int> currentSentence_;
    QImage sentencePicture_;
    bool sending_ = false;
};

}  // namespace ovra
