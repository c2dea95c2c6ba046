/*
 * Keeps the draft of a message and takes it from opening the panel to the service's answer.
 * Friends, resources and a sentence are picked in dialogs whose callbacks write into the draft,
 * and each change is announced to QML by a signal. Accept checks the draft, copies it into an
 * OutgoingMessage and sends it; Answered then either closes the panel or leaves the draft for
 * another try. `sending_` lets one send run at a time. Thumbnails and the send share the cloud
 * collection, so closing the panel ends both.
 */
#include "web/messages/chat/MailComposer.h"

#include "framework/net/ServerManager.h"
#include "framework/text/TextFormat.h"
#include "platform/Log.h"
#include "settings/UserConfig.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/ListController.h"
#include "ui/shell/View_LeftMenu.h"
#include "web/messages/chat/SentencePicking.h"

namespace ovra {

// Going home closes the panel. The check for an active panel matters, because Disable also
// disposes the cloud collection and would cut requests short while the composer is not even open.
MailComposer::MailComposer() : SubView("Ovra/Web/messages/chat/MailComposerPanel.qml") {
    connect(View_LeftMenu::Instance(), &View_LeftMenu::wentHome, this, [this] {
        if (IsActive()) {
            Disable();
        }
    });
}

void MailComposer::Enable() {
    SubView::Enable();
    // The back key cancels it, as it does the other panels that lie over a screen.
    View_LeftMenu::Instance()->SetReturnMethod([this] { Decline(); }, this);
}

void MailComposer::EnableWrite(const Json& client) {
    // `currentSentence_` is just what the picker shows as already chosen; Accept sends
    // `sentenceList_`. A new message therefore opens the picker with nothing marked.
    currentSentence_.clear();
    Enable();
    // A record without an "id" still opens the panel, with no recipient added; a missing "client"
    // gives a row with an empty name.
    if (const std::optional<QString> id = AsText(Member(client, "id"))) {
        AddRecipient(*id, AsText(Member(client, "client")).value_or(QString()));
    }
}

void MailComposer::EnableWrite(const MessageServer& message) {
    Enable();
    AddRecipient(message.from_user_id, message.from_user);
}

void MailComposer::Disable() {
    SubView::Disable();
    View_LeftMenu::Instance()->ReleaseReturnMethod(this);
    sentenceList_.clear();
    sentencePicture_ = {};
    // Ends thumbnails still loading and a send under way. The cut send still answers, and Answered
    // tells it by WasDisposed.
    ServerManager::DisposeCollection(kCloudCollection);
    SetSending(false);
    recipients_.clear();
    attachments_.clear();
    emit draftChanged();
    emit sentenceChanged();
    emit recipientsChanged();
    emit attachmentsChanged();
}

// An equal value emits nothing, so a field that writes back the text it was just given starts no
// further round.
void MailComposer::SetTitle(const QString& title) {
    if (title_ != title) {
        title_ = title;
        emit draftChanged();
    }
}

void MailComposer::SetContent(const QString& content) {
    if (content_ != content) {
        content_ = content;
        emit draftChanged();
    }
}

// Rows are told apart by id alone: a second call with the same id changes nothing, and the first
// name stays.
void MailComposer::AddRecipient(const QString& id, const QString& name) {
    if (std::ranges::any_of(recipients_, [&id](const Recipient& recipient) { return recipient.id == id; })) {
        return;
    }
    recipients_.append({id, name});
    emit recipientsChanged();
}

// `row` comes from QML and counts in the order of Recipients(); a row outside the list is ignored.
void MailComposer::RemoveRecipient(int row) {
    if (row >= 0 && row < recipients_.size()) {
        recipients_.removeAt(row);
        emit recipientsChanged();
    }
}

void MailComposer::AddContact() {
    CommunityMethods::GetMyFriends(this, [this](const CommunityReply& reply) {
        if (!reply.Arrived()) {
            Log::Info("N-Success");
            return;
        }
        // The reply is judged by its shape here, with no look at its code: anything but an array
        // opens no list.
        if (!reply.Data().is_array()) {
            Log::Info("N-Array");
            return;
        }
        QList<ListRow> rows;
        for (const ContactRecord& contact : ContactRecord::ListFromJson(reply.Data())) {
            // Each row copies its contact, because the click comes long after the reply and the
            // loop variable are gone.
            rows.append(
                {.title = contact.name,
                 .onClick = [this, contact](
                                ListController& /*list*/) { AddRecipient(QString::number(contact.id), contact.name); },
                 .closeAfterClick = true});
        }
        ListController::Create("Kontakty"_pl, rows,
                               {.emptyHint = "Dodaj przyjaciół w chmurze, a będziesz mógł do nich pisać."_pl});
    });
}

void MailComposer::AddResource() {
    CommunityMethods::GetMyResources(this, [this](const CommunityReply& reply) {
        if (!reply.Arrived()) {
            Log::Info("Error");
            return;
        }
        // Both are needed, the code and an array. An empty array still opens the list, which then
        // shows its hint.
        if (!reply.HasCode(ServerAnswer::kDone) || !reply.Data().is_array()) {
            return;
        }
        QList<ListRow> rows;
        for (const ServerResource& resource : ServerResource::ListFromJson(reply.Data())) {
            rows.append({.title = resource.name,
                         .onClick = [this, resource](ListController& /*list*/) { AddAttachment(resource); },
                         .closeAfterClick = true});
        }
        ListController::Create("Zasoby w chmurze"_pl, rows,
                               {.emptyHint = "W chmurze nie ma jeszcze zasobów do załączenia."_pl});
    });
}

void MailComposer::AddAttachment(const ServerResource& resource) {
    if (std::ranges::any_of(attachments_,
                            [&resource](const Attachment& attached) { return attached.resource.id == resource.id; })) {
        return;
    }
    // The tile is added before its picture is asked for, so that the answer finds it by id. Until
    // then it has no picture and QML can fall back on the icon.
    attachments_.append({resource, {}});
    emit attachmentsChanged();
    GetSpriteFromResource(resource);
}

void MailComposer::RemoveAttachment(int row) {
    if (row >= 0 && row < attachments_.size()) {
        attachments_.removeAt(row);
        emit attachmentsChanged();
    }
}

QString MailComposer::IconOf(const ServerResource& resource) {
    // A resource whose type is not known counts as a symbol here, for its icon.
    switch (resource.Type().value_or(CloudResourceType::Symbol)) {
        case CloudResourceType::Table:
            return "table";
        case CloudResourceType::Structure:
            return "book";
        case CloudResourceType::Task:
            return "tasks";
        case CloudResourceType::Symbol:
            return "symbol";
    }
    return "symbol";
}

void MailComposer::GetSpriteFromResource(const ServerResource& resource) {
    // An unknown type is an empty optional, which is unequal to Symbol, so such a resource gets
    // the symbol icon but no thumbnail request.
    if (resource.Type() != CloudResourceType::Symbol) {
        return;
    }
    const ResourceFile* thumbnail = resource.LastFile(CloudFileType::Thumbnail);
    if (!thumbnail) {
        Log::Info("Null path logo");
        return;
    }
    // The id is captured rather than a row number, as tiles can be removed or shift before the
    // picture arrives. If the tile is gone, the loop finds no match and the picture is dropped.
    ServerManager::GetTextureFromServer(this, UserConfig::ServerURL() + thumbnail->url,
                                        [this, id = resource.id](bool success, const QImage& image) {
                                            if (!success || image.isNull()) {
                                                Log::Info(success ? "Null texture" : "Null answer");
                                                return;
                                            }
                                            for (Attachment& attached : attachments_) {
                                                if (attached.resource.id == id) {
                                                    attached.picture = image;
                                                    emit attachmentsChanged();
                                                }
                                            }
                                        },
                                        {.collection = kCloudCollection});
}

// The picker reports ids and picture separately, the ids first. `sentenceChanged` waits for the
// picture, since that is the part QML shows.
void MailComposer::EditSentence() {
    PickSentence({.onChosen = WhileAlive(this,
                                         [this](const std::optional<QList<int>>& ids) {
                                             // No value means the user declined, and the earlier
                                             // sentence stays. An empty list is a choice too, and
                                             // replaces it with nothing.
                                             if (ids) {
                                                 currentSentence_ = *ids;
                                                 sentenceList_ = *ids;
                                             }
                                         }),
                  .onPicture = WhileAlive(this,
                                          [this](const QImage& picture) {
                                              // An empty choice takes the sentence and its picture away.
                                              sentencePicture_ = picture;
                                              emit sentenceChanged();
                                          }),
                  .alreadyChosen = currentSentence_,
                  .addCatalogs = false});
}

void MailComposer::Accept() {
    if (sending_) {
        return;
    }
    if (recipients_.isEmpty()) {
        Information::Create("Uwaga"_pl, "Wybierz przynajmniej jeden kontakt"_pl);
        return;
    }
    // Attachments alone do not make a message: a title, a text or a sentence must be there as
    // well.
    if (content_.isEmpty() && title_.isEmpty() && sentenceList_.isEmpty()) {
        Information::Create("Uwaga"_pl, "Wiadomość jest pusta."_pl);
        return;
    }
    // The text "Hi" with the symbols "cat" and "dog" is sent as "Hi", two line breaks and " cat
    // dog". Without a sentence the text goes out unchanged.
    OutgoingMessage message{.title = title_, .content = content_ + SentenceWords(sentenceList_)};
    for (const Recipient& recipient : std::as_const(recipients_)) {
        message.recipients.append(recipient.id.toInt());
    }
    for (const Attachment& attached : std::as_const(attachments_)) {
        message.resources.append(attached.resource.id);
    }
    if (!sentencePicture_.isNull()) {
        message.picture = SentenceJpeg(sentencePicture_);
    }
    // Set before the request starts, so that another Accept returns at the top until Answered or
    // Disable clears it.
    SetSending(true);
    ChatMethods::AddMessage(this, message, [this](const CommunityReply& reply) { Answered(reply); });
}

// Whatever was written stays until the service has taken it, so that a refused or failed message can be sent again.
void MailComposer::Answered(const CommunityReply& reply) {
    // Cleared first, on every path, so that a failed message can be sent again at once.
    SetSending(false);
    if (reply.WasDisposed()) {
        return;  // Cancelled by the user, who needs no word of it.
    }
    if (reply.HasCode(ServerAnswer::kFound)) {
        // The ids are collected before Disable, which empties `recipients_`. Title and text are
        // cleared before it too, so its `draftChanged` announces them as empty.
        if (delivered) {
            QStringList ids;
            std::ranges::transform(std::as_const(recipients_), std::back_inserter(ids), &Recipient::id);
            delivered(ids);
        }
        title_.clear();
        content_.clear();
        Disable();
        return;
    }
    // `answer` is read only when a reply arrived; otherwise the text comes from `error`.
    Log::Info("Server-Error: " + (reply.Arrived() ? reply.answer->message : reply.error));
    Information::Create("Uwaga"_pl, reply.HasCode(ChatMethods::kNoSpace)
                                        ? "Brak wolnego miejsca w chmurze. Zwolnij zasoby."_pl
                                        : "Chmura niedostępna"_pl);
}

// Rows keep the order of `recipients_`, because QML hands their index back to RemoveRecipient.
QVariantList MailComposer::Recipients() const {
    QVariantList rows;
    for (const Recipient& recipient : recipients_) {
        rows.append(QVariantMap{{"name", recipient.name}});
    }
    return rows;
}

// The order matches `attachments_`, as RemoveAttachment takes the index. `hasPicture` stays false
// until a symbol's thumbnail has arrived.
QVariantList MailComposer::Attachments() const {
    QVariantList tiles;
    for (const Attachment& attached : attachments_) {
        tiles.append(QVariantMap{{"name", attached.resource.name},
                                 {"size", GetMemoryFormat(attached.resource.Size())},
                                 {"icon", IconOf(attached.resource)},
                                 {"hasPicture", !attached.picture.isNull()},
                                 {"picture", attached.picture}});
    }
    return tiles;
}

// A delivered message clears the flag twice, in Answered and again in Disable, yet signals once.
void MailComposer::SetSending(bool sending) {
    if (sending_ != sending) {
        sending_ = sending;
        emit sendingChanged();
    }
}

}  // namespace ovra
