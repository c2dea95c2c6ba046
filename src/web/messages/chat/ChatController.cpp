/*
 * Runs one open conversation: it fetches a page, shows it, and sends or deletes messages. Paging,
 * sending and deleting all end in Enable, which empties the page and loads the one paging_ points
 * to, so paging_ is adjusted first. currentAddress_ holds the open record and is null when there
 * is none; loading and sending stop at once in that case. Both ways of sending a quick reply meet
 * in Send and finish in SendAnswered, with sending_ letting one message through at a time.
 */
#include "web/messages/chat/ChatController.h"

#include <QQuickItem>

#include "communication/speech/SpeakerController.h"
#include "framework/net/ServerManager.h"
#include "platform/Log.h"
#include "settings/SettingObj.h"
#include "settings/Settings.h"
#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"
#include "ui/dialogs/Information.h"
#include "ui/shell/View_LeftMenu.h"
#include "web/messages/PushNotificationManager.h"
#include "web/messages/chat/MailComposer.h"
#include "web/messages/chat/SentencePicking.h"

namespace ovra {
namespace {

/// The languages of a notice, by their codes.
constexpr std::array<std::pair<const char*, const char*>, 8> kPushLanguages{{{"pl", "Polish"},
                                                                             {"en", "English"},
                                                                             {"de", "German"},
                                                                             {"fr", "French"},
                                                                             {"mk", "Macedonian"},
                                                                             {"cs", "Czech"},
                                                                             {"pt", "Portuguese"},
                                                                             {"uk", "Ukrainian"}}};

QString UserName() {
    const auto setting = Settings::Get<InputFieldObj>("name");
    return setting ? setting->GetValue() : QString();
}

}  // namespace

ChatController::ChatController(MailComposer& composer, Hooks hooks)
    : SubView("Ovra/Web/messages/chat/ChatPanel.qml"), composer_(composer), hooks_(std::move(hooks)) {
    connect(View_LeftMenu::Instance(), &View_LeftMenu::wentHome, this, [this] {
        if (IsActive()) {
            Disable();
        }
    });
    // A full message from the composer reloads the chat only when the open partner is among its
    // recipients; one sent to others leaves the page alone.
    composer_.delivered = [this](const QStringList& recipients) {
        if (!currentAddress_.is_null() && recipients.contains(CurrentPartner())) {
            paging_.Sent();
            Reload();
        }
    };
}

// The callback holds a bare `this`, so it must not stay in the composer once this object is gone.
// The composer is kept by reference and therefore has to outlive the chat.
ChatController::~ChatController() {
    composer_.delivered = {};
}

void ChatController::Enable(const Json& client) {
    // A refresh opens the same conversation again, and its draft stays; another partner's does not carry over.
    if (AsText(Member(client, "id")) != AsText(Member(draftAddress_, "id"))) {
        SetDraft({});
        DropPendingSymbols();
        draftAddress_ = client;
    }
    currentAddress_ = client;
    // Paging is set before Enable, which announces the page and loads it from these values. A
    // counter of 23 gives a total of 23; a missing, unreadable or negative one gives 0.
    paging_.current = 0;
    paging_.total = std::max(0, AsInt(Member(client, "counter")).value_or(0));
    Enable();
}

void ChatController::Enable() {
    emit pageChanged();
    // Emptying the page first also disposes of its requests, so a late reply or picture of the
    // earlier page does not mix with the new one.
    Clear();
    SubView::Enable();
    // Without a hook, a place or an item of its own, the panel stays under the parent it has.
    if (QQuickItem* place = hooks_.place ? hooks_.place() : nullptr; place && Item()) {
        Item()->setParentItem(place);
    }
    Load();
}

// The draft, its symbols and draftAddress_ are left alone, so opening the same partner again
// brings the unsent reply back.
void ChatController::Disable() {
    currentAddress_ = Json();
    Clear();
    SubView::Disable();
    emit pageChanged();
}

QString ChatController::CurrentPartner() const {
    return AsText(Member(currentAddress_, "id")).value_or(QString());
}

QString ChatController::PartnerName() const {
    return AsText(Member(currentAddress_, "client")).value_or(QString());
}

void ChatController::Clear() {
    // Picture requests are grouped by message id, so they are disposed of while the list still
    // holds the ids; after Reset they could not be named.
    for (const ChatMessage& message : messages_.All()) {
        ServerManager::DisposeCollection(ChatMethods::MessageCollection(message.record.id));
    }
    messages_.Reset({});
    ServerManager::DisposeCollection(kChatCollection);
    SetLoading(false);
}

void ChatController::Load() {
    if (currentAddress_.is_null()) {
        return;
    }
    SetLoading(true);
    ChatMethods::GetMessagesFromConversation(this, CurrentPartner(), paging_.pageSize, paging_.current,
                                             [this](const CommunityReply& reply) { PageArrived(reply); });
}

// The page was emptied before the request, so each early return leaves it empty. Only an answer
// that did not arrive is told to the user; a different code or data that is no array passes
// silently.
void ChatController::PageArrived(const CommunityReply& reply) {
    SetLoading(false);
    if (!reply.Arrived()) {
        Information::Create("Uwaga"_pl, "Chmura niedostępna"_pl);
        return;
    }
    if (!reply.HasCode(ServerAnswer::kDone) || !reply.Data().is_array()) {
        return;
    }
    QList<ChatMessage> page;
    for (const Json& element : reply.Data()) {
        // An element that cannot be read as a message is skipped, so the page can be shorter than
        // the answer.
        if (std::optional<MessageServer> record = MessageServer::FromJson(element)) {
            page.append({.record = std::move(*record)});
        }
    }
    // Set before Reset, because the view asks for OwnRole once the model is reset, and SetOwnID
    // itself notifies nobody.
    messages_.SetOwnID(UserConfig::Instance()->USER_ID);
    messages_.Reset(page);
    if (!page.isEmpty() && hooks_.pageShown) {
        // Messages come newest first, so first() is the newest of this page; on an older page it
        // is not the newest of the conversation.
        hooks_.pageShown(CurrentPartner(), QString::number(page.first().record.id));
    }
    FetchPictures();
}

void ChatController::FetchPictures() {
    for (const ChatMessage& message : messages_.All()) {
        if (message.record.sentenceFile.isEmpty()) {
            continue;
        }
        // The callback keeps the id, not the row or the reference, because the list may have been
        // replaced by the time the picture comes.
        const int id = message.record.id;
        ServerManager::GetTextureFromServer(this, message.record.SentencePictureUrl(),
                                            [this, id](bool success, const QImage& image) {
                                                if (success && !image.isNull()) {
                                                    messages_.SetPicture(id, image);
                                                }
                                            },
                                            {.collection = ChatMethods::MessageCollection(id)});
    }
}

// "Next" means older messages here, and ShowBack returns towards the newest. The page is loaded
// again only when paging_ reports that it moved.
void ChatController::ShowNext() {
    if (paging_.Older()) {
        Enable();
    }
}

void ChatController::ShowBack() {
    if (paging_.Newer()) {
        Enable();
    }
}

void ChatController::SetDraft(const QString& draft) {
    if (draft_ != draft) {
        draft_ = draft;
        emit draftChanged();
    }
}

// Symbols alone are enough to send. After a failed symbol reply this sends them again with the
// picture kept from that try; if no picture was kept, they go as words only.
void ChatController::SendText() {
    if (!draft_.isEmpty() || !currentSentence_.isEmpty()) {
        Send(sentencePicture_);
    }
}

// Choosing has two callbacks: onChosen stores the ids, and onPicture sends, reading the ids stored
// before. A choice without a value leaves the earlier symbols and picture as they were.
void ChatController::SendPecsSentence() {
    PickSentence({.onChosen = WhileAlive(this,
                                         [this](const std::optional<QList<int>>& ids) {
                                             if (ids) {
                                                 currentSentence_ = *ids;
                                                 // The old picture shows the earlier sentence, so it
                                                 // must not go out with the new ids.
                                                 sentencePicture_ = {};
                                                 emit draftChanged();
                                             }
                                         }),
                  .onPicture = WhileAlive(this,
                                          [this](const QImage& picture) {
                                              // No picture, no message: an empty choice sends nothing.
                                              if (!picture.isNull() && !currentSentence_.isEmpty()) {
                                                  // Kept besides being sent, so that SendText can use
                                                  // it again if this try fails or Send turns it away.
                                                  sentencePicture_ = picture;
                                                  Send(picture);
                                              }
                                          }),
                  .alreadyChosen = currentSentence_});
}

void ChatController::DropPendingSymbols() {
    currentSentence_.clear();
    sentencePicture_ = {};
    emit draftChanged();
}

void ChatController::Send(const QImage& picture) {
    if (currentAddress_.is_null() || sending_) {
        return;
    }
    // The recipient must be a number; an id that cannot be read as one sends nothing, and the
    // draft stays.
    const std::optional<int> partner = AsInt(Member(currentAddress_, "id"));
    if (!partner) {
        return;
    }
    // Both are set before the request, so SendAnswered finds them right however soon it runs.
    SetSending(true);
    sentDraft_ = draft_;
    // The words of the symbols follow the typed text in one content, and a null picture goes as
    // empty bytes.
    ChatMethods::AddMessage(this,
                            {.content = draft_ + SentenceWords(currentSentence_),
                             .recipients = {*partner},
                             .picture = picture.isNull() ? QByteArray() : SentenceJpeg(picture)},
                            [this](const CommunityReply& reply) { SendAnswered(reply); });
}

// The draft goes only once the service has taken the message; until then the user can send it again.
void ChatController::SendAnswered(const CommunityReply& reply) {
    // Released before any return, since a disposed reply would otherwise leave sending_ set and
    // Send would refuse every later message.
    SetSending(false);
    if (reply.WasDisposed()) {
        return;  // Given up on leaving the panel: nothing to tell, and the draft stays for another try.
    }
    // A taken message is answered with kFound, as a deletion is, while a page of messages is
    // answered with kDone.
    if (reply.HasCode(ServerAnswer::kFound)) {
        // What was typed while it was on its way stays.
        if (draft_ == sentDraft_) {
            // With "Hello" sent and "Hello again" now in the box, the two differ and the whole new
            // text is kept.
            SetDraft({});
        }
        DropPendingSymbols();
        paging_.Sent();
        Enable();
        SendPush(AsText(Member(currentAddress_, "pushid")).value_or(QString()));
        return;
    }
    // The answer is dereferenced only when the reply arrived; otherwise the transport's error is
    // logged.
    Log::Info("The message was not sent: " + (reply.Arrived() ? reply.answer->message : reply.error));
    if (reply.HasCode(ChatMethods::kNoSpace)) {
        Information::Create("Uwaga"_pl, "Brak wolnego miejsca w chmurze. Zwolnij zasoby."_pl);
    } else {
        Information::Create("Uwaga"_pl, "Chmura niedostępna"_pl);
    }
}

// Builds one text for each language code, the translated phrase followed by a space and the user's
// name: "en" gets the English phrase. The Polish phrase is the key of the lookup. Without a "name"
// setting the text ends after the space.
void ChatController::SendPush(const QString& pushID) {
    QHash<QString, QString> content;
    for (const auto& [code, language] : kPushLanguages) {
        content.insert(code,
                       TextTranslationModule::GetWordInLanguage("Nowa wiadomość od"_pl, language) + " " + UserName());
    }
    PushNotificationManager::SendNotification(content, NotifyType::Message, {pushID},
                                              {{"from", UserConfig::Instance()->USER_ID}});
}

void ChatController::OpenComposer() {
    if (!currentAddress_.is_null()) {
        composer_.EnableWrite(currentAddress_);
    }
}

void ChatController::Read(int row) const {
    if (const ChatMessage* message = messages_.At(row)) {
        SpeakerController::Read(message->record.title + message->record.content, true);
    }
}

void ChatController::ReadContent(int row) const {
    if (const ChatMessage* message = messages_.At(row)) {
        SpeakerController::Read(message->record.content, true);
    }
}

// The row does not matter, because the answer goes to the conversation's partner whichever bubble
// asked.
void ChatController::Response(int /*row*/) {
    OpenComposer();
}

void ChatController::Delete(int row) {
    const ChatMessage* message = messages_.At(row);
    // Only the user's own messages can be deleted; a row outside the page is turned away by the
    // same test.
    if (!message || !message->record.IsFrom(UserConfig::Instance()->USER_ID)) {
        return;
    }
    // The callback does not keep `message`, which points into the model's list and would dangle
    // after a Reset. An answer other than kFound leaves the page as it is, without a notice.
    ChatMethods::ForceDeleteMessage(this, message->record.id, [this](const CommunityReply& reply) {
        if (!reply.HasCode(ServerAnswer::kFound)) {
            return;
        }
        paging_.Deleted();
        if (hooks_.conversationsChanged) {
            hooks_.conversationsChanged();
        }
        Reload();
    });
}

void ChatController::SetLoading(bool loading) {
    if (loading_ != loading) {
        loading_ = loading;
        emit loadingChanged();
    }
}

void ChatController::SetSending(bool sending) {
    if (sending_ != sending) {
        sending_ = sending;
        emit sendingChanged();
    }
}

}  // namespace ovra
