/*
 * Loads the user's friends, shows them as tiles over the cloud panel, adds a friend by key and
 * shares a cloud item with the chosen friends. Opening the list asks the service for it; the
 * answer becomes a tile for each usable record, and pictures missing on the device are fetched
 * afterwards. The chosen friends sit in activeContacts and the item in resourceToShare, which has
 * to be set before the list is opened for sharing. Friends get a push notice once the service has
 * confirmed the addition or the share.
 */
#include <QFileInfo>

#include "framework/net/DownloadQueue.h"
#include "framework/net/ServerAnswer.h"
#include "framework/text/TextFormat.h"
#include "platform/Log.h"
#include "platform/Profile.h"
#include "platform/SourceText.h"
#include "settings/Settings.h"
#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/FastInfo.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/PopUpText.h"
#include "ui/shell/View_LeftMenu.h"
#include "web/ServerStatistics.h"
#include "web/community/cloud/Resources_Mine.h"
#include "web/messages/PushNotificationManager.h"

// The friends list of the cloud panel.
namespace ovra {
namespace {

constexpr Seconds kBannerTime{2};
constexpr int kLongestKey = 200;

QString OwnID() {
    return QString::number(UserConfig::Instance()->USER_ID);
}

/// The notice to friends' devices, in every interface language, keyed by the language's code.
QHash<QString, QString> NoticeInEveryLanguage(const QString& pattern) {
    const auto name = Settings::Get<InputFieldObj>("name");
    const QString userName = name ? name->GetValue() : QString();
    QHash<QString, QString> content;
    for (const QString& language : Lang::GetAvailableLanguages()) {
        const QString code = Lang::GetFromOldDictionary("langCode", Lang::CaseType::original, language);
        // Two languages may carry the same code; the first one listed then supplies the text and
        // the later one is skipped.
        if (!content.contains(code)) {
            content.insert(code, Fill(TextTranslationModule::GetWordInLanguage(pattern, language), {userName}));
        }
    }
    return content;
}

}  // namespace

// Loading comes first because it empties activeContacts, so a choice left from an earlier opening
// can't slip into a new share. It leaves resourceToShare alone, which the caller has set by now.
void Resources_Mine::EnableFriends(bool share) {
    LoadContacts();
    friendsShown_ = true;
    shareShown_ = share;
    emit friendsChanged();
    friendsItem_.Show();
    View_LeftMenu::Instance()->SetReturnMethod([this] { DisableFriends(); }, this);
}

void Resources_Mine::DisableFriends() {
    ClearContacts();
    activeContacts.clear();
    // The old value is kept so that a second call, such as a share's answer coming after the user
    // has closed the list, doesn't release the return method again.
    const bool wasShown = std::exchange(friendsShown_, false);
    shareShown_ = false;
    emit friendsChanged();
    friendsItem_.Hide();
    if (wasShown) {
        View_LeftMenu::Instance()->ReleaseReturnMethod(this);
    }
}

// The tiles already shown stay until an answer replaces them, so their marks are taken off here to
// agree with the emptied activeContacts.
void Resources_Mine::LoadContacts() {
    activeContacts.clear();
    for (const auto& contact : contacts_) {
        contact->Unmark();
    }
    contactsLoading_ = true;
    emit friendsChanged();
    const auto ask = [](const QObject* owner, CommunityMethod done) {
        CommunityMethods::GetMyFriends(owner, std::move(done));
    };
    // Ask ties the answer to the panel's opening; this second counter tells apart requests within
    // one opening. If a first request holds 1 and a reload makes it 2, the answer to the first
    // returns at once and can't overwrite the newer list or end its loading state.
    Ask(ask, [this, generation = ++contactsGeneration_](const CommunityReply& reply) {
        if (generation != contactsGeneration_) {
            return;  // A later list was asked for.
        }
        contactsLoading_ = false;
        // The list's Code is not read; a reply that is no answer at all is as good as
        // none.
        contactsFailed_ = !reply.Arrived();
        emit friendsChanged();
        if (contactsFailed_) {
            Information::Create("Uwaga"_pl, "Nie udało się pobrać kontaktów."_pl);
        } else if (reply.Data().is_array()) {
            InstantiateContacts(reply.Data());
        }
    });
}

// Replaces all tiles with those made from the records. A record without an id and the user's own
// account get no tile.
void Resources_Mine::InstantiateContacts(const Json& records) {
    ClearContacts();
    QStringList downloads;
    const QString folder = Profile::DataPath(UserFiles::kAvatars);
    for (const Json& record : records) {
        const auto contact = ContactRecord::FromJson(record);
        if (!contact) {
            Log::Info("A contact record without an id is left out");
            continue;
        }
        if (QString::number(contact->id) == OwnID()) {
            continue;
        }
        // A picture is queued once, and only if its file isn't in the avatar folder yet: two
        // friends with the same missing picture cause one download.
        if (!contact->avatar.isEmpty() && !QFileInfo::exists(folder + contact->avatar) &&
            !downloads.contains(contact->avatar)) {
            downloads.append(contact->avatar);
        }
        // Letting go of the last reference calls deleteLater, so the object lives until control is
        // back in the event loop. By then ClearContacts has emitted friendsChanged and Contacts()
        // no longer hands out its pointer.
        auto tile = std::shared_ptr<ContactUnit>(new ContactUnit(*this, nullptr),
                                                 [](ContactUnit* unit) { unit->deleteLater(); });
        tile->Initialize(record, false, false);
        contacts_.append(std::move(tile));
    }
    emit friendsChanged();

    // The download's result is ignored, since some pictures may be on disk even when others
    // failed. The tiles are taken from contacts_ when this runs, so a list replaced meanwhile is
    // handled too.
    const auto showAvatars = WhileAlive(this, [this](bool) {
        for (const auto& contact : contacts_) {
            contact->LoadAvatar();
        }
    });
    if (downloads.isEmpty()) {
        showAvatars(true);
        return;
    }
    DownloadQueue::Download(this, downloads, CommunityMethods::AvatarsUrl(), folder,
                            {.callback = showAvatars, .collection = kCloudCollection});
}

void Resources_Mine::ClearContacts() {
    // The member is emptied before the tiles are cleared, so code that reads contacts_ during the
    // loop finds no half-cleared list.
    for (const auto& contact : std::exchange(contacts_, {})) {
        contact->Clear();
    }
    emit friendsChanged();
}

QList<QObject*> Resources_Mine::Contacts() const {
    QList<QObject*> tiles;
    for (const auto& contact : contacts_) {
        tiles.append(contact.get());
    }
    return tiles;
}

void Resources_Mine::AddFriend() {
    PopUpText::Create(
        {.title = "Podaj prywatny klucz"_pl,
         .placeholder = "Klucz..."_pl,
         .onAccept = WhileAlive(this,
                                [this](const QString& key) {
                                    Ask(
                                        [key](const QObject* owner, CommunityMethod done) {
                                            CommunityMethods::AddFriend(owner, key, std::move(done));
                                        },
                                        [this](const CommunityReply& reply) { AddFriendCallback(reply); });
                                }),
         .characterLimit = kLongestKey});
}

void Resources_Mine::AddFriendCallback(const CommunityReply& reply) {
    // This check has to stay first: the code below reads reply.answer, which needs an answer that
    // has arrived.
    if (!reply.Arrived()) {
        // What the transfer says is for the log: to the user it is a long text in another language.
        Log::Info("The friend was not added: " + reply.error);
        Information::Create("Błąd serwera!"_pl,
                            "Nie udało się dodać przyjaciela. Sprawdź połączenie i spróbuj ponownie."_pl);
        return;
    }
    if (!reply.HasCode(ServerAnswer::kFound)) {
        const QString& message = reply.answer->message;
        // Two known codes become sentences for the user; other messages from the service are shown
        // as they came.
        Information::Create("Błąd bazy"_pl, message == "ERR_NO_CLIENTS_WITH_KEY"
                                                ? "Brak użytkownika z podanym kluczem."_pl
                                            : message == "ERR_OWN_KEY" ? "To jest Twój własny klucz."_pl
                                                                       : message);
        return;
    }
    ServerStatistics::AddStatistic("friend_add", "");
    const QString name = AsText(Member(reply.Data(), "name")).value_or(QString());
    FastInfo::Create(TextTranslationModule::GetWord("Dodano przyjaciela:"_pl) + " " + name, Qt::white, kBannerTime);
    // LoadContacts alone would leave the old tiles standing until the answer, so they are removed
    // first.
    ClearContacts();
    LoadContacts();
    // Without a pushid the friend is still added and listed, but no notice is sent.
    if (const auto pushid = AsText(Member(reply.Data(), "pushid"))) {
        PushNotificationManager::SendNotification(NoticeInEveryLanguage("Użytkownik ({0}) dodał Cię do znajomych."_pl),
                                                  NotifyType::NewFriend, {*pushid},
                                                  {{"from", OwnID()}, {"fromName", OwnID()}});
    }
}

void Resources_Mine::ShareResourceWithFriends() {
    if (activeContacts.isEmpty()) {
        Information::Create("Uwaga"_pl, "Wybierz najpierw kontakty, którym udostępnisz zasoby."_pl);
        return;
    }
    QList<int> users;
    QStringList pushids;
    for (const ClientShort& contact : activeContacts) {
        users.append(contact.id);
        pushids.append(contact.pushid);
    }
    // The item and the ids are copied into the request, and the pushids into the callback, so a
    // change of the choice before the answer can't alter who is told.
    const auto share = [resource = resourceToShare, users](const QObject* owner, CommunityMethod done) {
        CommunityMethods::ShareResource(owner, resource, users, std::move(done));
    };
    Ask(share, [this, pushids](const CommunityReply& reply) {
        if (reply.IsDone()) {
            PushNotificationManager::SendNotification(
                NoticeInEveryLanguage("Twój przyjaciel ({0}) udostępnił Ci zasób."_pl), NotifyType::SharedResource,
                pushids, {{"from", OwnID()}, {"fromName", OwnID()}});
            Information::Create("Sukces"_pl, "Udostępniono element."_pl);
        } else {
            Information::Create("Uwaga"_pl, "Nie udało się pobrać zasobów."_pl);
        }
        // The list closes and the choice is forgotten after a failure as well, so another try
        // starts from the item's menu.
        DisableFriends();
    });
}

}  // namespace ovra
