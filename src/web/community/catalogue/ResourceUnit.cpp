/*
 * Keeps one published record and the icon that belongs to it, which is fetched separately and may
 * come later or not at all. Initialize stores the record and starts the fetch; the answer stores
 * the picture, sets the flag and announces both with one signal. A single handle stands for the
 * fetch in flight, and a new load, Clear and the destructor go through it to abort.
 */
#include "web/community/catalogue/ResourceUnit.h"

#include "framework/net/ServerManager.h"
#include "settings/UserConfig.h"
#include "web/community/catalogue/CatalogueNumbers.h"

namespace ovra {

ResourceUnit::ResourceUnit(std::function<void(const ServerResource&)> open, QObject* parent)
    : QObject(parent), open_(std::move(open)) {}

ResourceUnit::~ResourceUnit() {
    AbortImage();
}

void ResourceUnit::Initialize(const ServerResource& record) {
    myObject_ = record;
    emit textChanged();
    if (!myObject_.icon.isEmpty()) {
        LoadImage();
    }
}

QString ResourceUnit::Text() const {
    if (myObject_.gradeAvg > 0) {
        return myObject_.name + " [★" + GradeText(myObject_.gradeAvg) + "]";
    }
    return myObject_.name;
}

void ResourceUnit::LoadImage() {
    AbortImage();
    // A cached icon answers within the call and gives no handle.
    auto handle = ServerManager::GetTextureFromServer(this, UserConfig::ServerURL() + myObject_.icon,
                                                      [this](bool success, const QImage& texture) {
                                                          // Reset before the success check, so a failed fetch
                                                          // ends the loading state too; the tile then simply
                                                          // stays without a picture.
                                                          textureWWW_.reset();
                                                          if (success && !texture.isNull()) {
                                                              image_ = texture;
                                                              imageDownloaded_ = true;
                                                              emit imageChanged();
                                                          }
                                                      });
    // The callback may have run already. Keeping a finished handle would leave IsLoading true with
    // nothing left to reset it.
    if (handle && !handle->IsDone()) {
        textureWWW_ = std::move(handle);
    }
}

void ResourceUnit::OnClick() {
    if (open_) {
        open_(myObject_);
    }
}

void ResourceUnit::AbortImage() {
    // The member is emptied before Abort runs, so a second call finds nothing to abort.
    if (const RequestHandle request = std::exchange(textureWWW_, nullptr)) {
        request->Abort();
    }
}

void ResourceUnit::Clear() {
    AbortImage();
    if (imageDownloaded_) {
        image_ = QImage();
        imageDownloaded_ = false;
        emit imageChanged();
    }
    // Deletion waits for the event loop, so the caller may still be working through a list that
    // held this tile.
    deleteLater();
}

}  // namespace ovra
