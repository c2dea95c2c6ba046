/*
 * Builds a conversation's row and brings its picture in from disk or from the server. LoadAvatar
 * checks the name, downloads the file if it is missing, and in both cases ends in LoadFile, which
 * reads the stored file, shrinks the image and sets it as the row's sprite. The marked and current
 * flags are independent of each other and signal only real changes.
 */
#include "web/messages/MessangerClientTile.h"

#include <QFileInfo>

#include "framework/files/IO.h"
#include "framework/net/ServerManager.h"
#include "platform/Profile.h"
#include "settings/UserConfig.h"
#include "web/community/CommunityMethods.h"

namespace ovra {
namespace {

/// The downloads outlive their rows, so that a picture fetched for a row that was closed meanwhile is there next time.
constexpr int kAvatarSide = 160;

QObject& DownloadOwner() {
    return *ServerManager::Instance();
}

}  // namespace

MessangerClientTile::MessangerClientTile(ConversationRecord record, VoidMethod onClick, QObject* parent)
    : UniversalBreak(parent), record_(std::move(record)) {
    // Reads record_ because the parameter has already been moved from.
    Init(TitleOf(record_), std::move(onClick), record_.id);
}

QString MessangerClientTile::TitleOf(const ConversationRecord& record) {
    return QString("%1 [%2]").arg(record.client).arg(record.counter);
}

QString MessangerClientTile::AvatarPath(const QString& avatar) {
    return Profile::DataPath(UserFiles::kAvatars + avatar);
}

void MessangerClientTile::LoadAvatar(const QString& avatar) {
    // Checked before the name goes into a path or an address.
    if (!IsPlainFileName(avatar)) {
        return;
    }
    if (QFileInfo::exists(AvatarPath(avatar))) {
        LoadFile(avatar);
        return;
    }
    // The row may be destroyed before the answer comes, so it is held by a QPointer and the name
    // by value.
    ServerManager::GetBytesFromServer(&DownloadOwner(), CommunityMethods::AvatarsUrl() + avatar,
                                      [row = QPointer(this), avatar](bool success, const QByteArray& bytes) {
                                          // Only bytes that decode as an image are stored.
                                          // Anything else would pass the existence check above on
                                          // later calls and keep the picture from being fetched
                                          // again.
                                          if (success && !bytes.isEmpty() && !QImage::fromData(bytes).isNull()) {
                                              IO::SaveToFile(AvatarPath(avatar), bytes);
                                          }
                                          if (row) {
                                              // Runs after a failed download too; LoadFile then
                                              // returns if there is no file.
                                              row->LoadFile(avatar);
                                          }
                                      },
                                      {.collection = "downloadAvatar"});
}

void MessangerClientTile::LoadFile(const QString& avatar) {
    const QString path = AvatarPath(avatar);
    if (!QFileInfo::exists(path)) {
        return;
    }
    IO::AddRequest(this, path, [this](const std::optional<QByteArray>& bytes, IO::Tag) {
        // Missing and undecodable bytes both end as a null image, which leaves the row's sprite
        // untouched.
        const QImage image = bytes ? QImage::fromData(*bytes) : QImage();
        // Images are only ever shrunk: 1600 by 800 becomes 160 by 80, while 100 by 90 stays as it
        // is.
        if (!image.isNull()) {
            // A row shows it small; a photo's full size would only take memory.
            SetSprite(TileSprite::Picture(
                image.width() > kAvatarSide || image.height() > kAvatarSide
                    ? image.scaled(kAvatarSide, kAvatarSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                    : image));
        }
    });
}

void MessangerClientTile::Sign() {
    // The exchange returns the old value, so signing a marked row again emits nothing.
    if (!std::exchange(marked_, true)) {
        emit markedChanged();
    }
}

void MessangerClientTile::UnSign() {
    if (std::exchange(marked_, false)) {
        emit markedChanged();
    }
}

void MessangerClientTile::SetCurrent(bool current) {
    if (std::exchange(current_, current) != current) {
        emit currentChanged();
    }
}

}  // namespace ovra
