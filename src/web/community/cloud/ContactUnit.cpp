/*
 * Backs one friend's tile: it reads the record, loads the picture from disk, and keeps the tile's
 * mark in step with the panel's list of chosen friends. Picture reading and deletion both finish
 * later, when the tile may be cleared or gone. The picture's callback therefore checks a flag, and
 * the deletion works only with the panel and a copied id.
 */
#include "web/community/cloud/ContactUnit.h"

#include <QFileInfo>

#include "framework/files/IO.h"
#include "framework/net/ServerAnswer.h"
#include "platform/Log.h"
#include "platform/Profile.h"
#include "platform/SourceText.h"
#include "settings/UserConfig.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "web/community/cloud/Resources_Mine.h"

namespace ovra {
ContactUnit::ContactUnit(Resources_Mine& panel, QObject* parent) : QObject(parent), panel_(panel) {}

void ContactUnit::Initialize(const Json& record, bool newMessage, bool newContact) {
    Q_UNUSED(newMessage)
    Q_UNUSED(newContact)
    json_ = record;
    // An unreadable record falls back to a default one, so the tile gets default values rather
    // than keeping those of an earlier record.
    const ContactRecord contact = ContactRecord::FromJson(record).value_or(ContactRecord{});
    id_ = contact.id;
    pushid_ = contact.pushid;
    title_ = contact.name;
    avatarName_ = contact.avatar;
    emit changed();
}

void ContactUnit::LoadAvatar() {
    if (cleared_ || avatarName_.isEmpty()) {
        return;  // A friend without a picture keeps the drawn one.
    }
    const QString path = Profile::DataPath(UserFiles::kAvatars + avatarName_);
    if (!QFileInfo::exists(path)) {
        return;
    }
    IO::AddRequest(this, path, [this](const std::optional<QByteArray>& bytes, IO::Tag) {
        // Clear may have run while the file was being read; without this check the picture would
        // come back to a tile that has let it go.
        if (cleared_ || !bytes) {
            return;
        }
        // Bytes that cannot be decoded give a null image, and converting that stays null, so the
        // one check below covers both steps.
        QImage picture = QImage::fromData(*bytes).convertToFormat(QImage::Format_RGBA8888);
        if (picture.isNull()) {
            Log::Info("The picture of contact " + QString::number(id_) + " cannot be read");
            return;
        }
        avatar_ = std::move(picture);
        avatarGenerated_ = true;
        emit avatarChanged();
    });
}

void ContactUnit::OnClick() {
    QList<ClientShort>& chosen = panel_.activeContacts;
    const ClientShort me{id_, pushid_};
    // The panel's list decides, not the tile's own flag. Matching goes by id alone: with 7 in the
    // list a tap on friend 7 removes it, and the next tap appends it again.
    if (chosen.removeOne(me)) {
        chosen_ = false;
    } else {
        chosen.append(me);
        chosen_ = true;
    }
    emit changed();
}

// Clears only the mark; the panel's list of chosen friends is left as it is.
void ContactUnit::Unmark() {
    chosen_ = false;
    emit changed();
}

void ContactUnit::DeleteContact() {
    // Copied out of the tile, because the friends list may be rebuilt while the question is open.
    // The callbacks must not capture this.
    const int friendID = id_;
    Resources_Mine* panel = &panel_;
    PopUpYesNo::Create("Usunąć kontakt?"_pl, {}, WhileAlive(panel, [panel, friendID] {
                           // In no collection, so that the answer is heard even when the panel has closed.
                           CommunityMethods::DeleteFriend(panel, friendID, [panel](const CommunityReply& reply) {
                               DeleteCallback(*panel, reply);
                           });
                       }));
}

void ContactUnit::DeleteCallback(Resources_Mine& panel, const CommunityReply& reply) {
    if (!reply.Arrived()) {
        // What the transfer says is for the log: to the user it is a long text in another language.
        Log::Info("The friend was not deleted: " + reply.error);
        Information::Create("Błąd serwera!"_pl,
                            "Nie udało się usunąć przyjaciela. Sprawdź połączenie i spróbuj ponownie."_pl);
    } else if (!reply.HasCode(ServerAnswer::kFound)) {
        Information::Create("Błąd bazy"_pl, reply.answer->message);
    } else {
        Information::Create("Sukces"_pl, "Usunięto przyjaciela"_pl);
        // A closed friends list is not fetched again.
        if (panel.FriendsShown()) {
            panel.LoadContacts();
        }
    }
}

void ContactUnit::Clear() {
    // Set even when there is no picture yet, since a read may still be under way. Nothing resets
    // it, so a cleared tile loads no picture again.
    cleared_ = true;
    if (avatarGenerated_) {
        avatar_ = {};
        avatarGenerated_ = false;
        emit avatarChanged();
    }
}

void ContactUnit::ReceiveNew() {
    newMessage_ = true;
    emit changed();
}

}  // namespace ovra
