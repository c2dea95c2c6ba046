/*
 * Keeps the texts, picture and actions of a resource tile and tells the bound properties when they
 * change. Init stores what the tile shows and does; Visible then loads a picture from the web
 * service or a symbol, and Invisible gives it back. Loads end later than the call that began them,
 * so their handlers look at visible_ before they touch the tile. UniversalYesNo adds two actions
 * on top of the same Init.
 */
#include "web/community/ResourceTiles.h"

#include "data/images/ImageUtility.h"
#include "framework/net/ServerManager.h"
#include "framework/text/TextFormat.h"
#include "settings/UserConfig.h"

namespace ovra {
namespace {

/// Out of view, a tile's picture shrinks, as it does in the lists of other apps before it comes into view.
constexpr double kHiddenScale = 0.5;

template <typename Method>
void CallIfSet(const Method& method) {
    if (method) {
        method();
    }
}

}  // namespace

QString ShownSize(double bytes) {
    // As the cloud's status and the catalogue write their numbers: as the device does, whatever the interface language.
    return GetMemoryFormat(bytes, QLocale::system());
}

void UniversalResource::Init(const QString& title, const QString& size, VoidMethod clickMethod,
                             std::optional<TileSprite> sprite) {
    DisplayAsList();
    SetTexts(title, ShownSize(size.toDouble()));
    onClick_ = std::move(clickMethod);
    pictureEnabled_ = sprite.has_value();
    sprite_ = sprite.value_or(TileSprite());
    emit pictureChanged();
}

void UniversalResource::Init(StringResultMethod titleMethod, StringResultMethod sizeMethod, VoidMethod clickMethod) {
    DisplayAsList();
    titleMethod_ = std::move(titleMethod);
    sizeMethod_ = std::move(sizeMethod);
    onClick_ = std::move(clickMethod);
    // Last, because it calls the title and size methods stored just above. A URL or symbol set
    // after this point is not loaded until the next Visible.
    Visible();
}

void UniversalResource::Visible() {
    // Set before any load starts, since the handlers show a picture only while this is true.
    visible_ = true;
    // A URL wins over a symbol when both are set. With neither, only the scale and the texts
    // change.
    if (textureURL_.isEmpty() && pictogramTexture_) {
        ImageUtility::GetTextureSeparated(
            this, *pictogramTexture_,
            [this](const std::optional<QByteArray>& bytes, const IO::Tag&) {
                // Missing bytes become an empty array and so a null image, which is skipped below:
                // a symbol without a picture leaves the tile as it was, with no logo in its place.
                const QImage picture =
                    QImage::fromData(bytes.value_or(QByteArray())).convertToFormat(QImage::Format_RGBA8888);
                if (visible_ && !picture.isNull()) {
                    ShowOwnPicture(picture);
                }
            },
            ImageSize::_50);
    } else if (!textureURL_.isEmpty()) {
        textureWWW_ = ServerManager::GetTextureFromServer(this, UserConfig::ServerURL() + textureURL_,
                                                          [this](bool success, const QImage& picture) {
                                                              // The request is over, so its handle goes first;
                                                              // otherwise a later Invisible would abort a finished
                                                              // request.
                                                              textureWWW_.reset();
                                                              if (!visible_) {
                                                                  return;
                                                              }
                                                              if (success && !picture.isNull()) {
                                                                  ShowOwnPicture(picture);
                                                              } else {
                                                                  // Set without the mark of an own picture, so
                                                                  // Invisible does not take the logo away.
                                                                  SetPicture(TileSprite::Logo());
                                                              }
                                                          });
    }
    pictureScale_ = 1;
    emit pictureChanged();
    SetTexts(titleMethod_ ? titleMethod_() : title_, sizeMethod_ ? sizeMethod_() : sizeText_);
}

void UniversalResource::Invisible() {
    visible_ = false;
    if (const RequestHandle request = std::exchange(textureWWW_, nullptr)) {
        request->Abort();
    }
    // Only a picture that the tile loaded itself is dropped; an icon given to Init stays, as
    // Visible could not bring it back.
    if (std::exchange(externalImage_, false)) {
        sprite_ = {};
    }
    pictureScale_ = kHiddenScale;
    emit pictureChanged();
    // Texts from methods are emptied because Visible asks for them again. Fixed texts have no such
    // source and are kept.
    SetTexts(titleMethod_ ? QString() : title_, sizeMethod_ ? QString() : sizeText_);
}

void UniversalResource::Clear() {
    Invisible();
    onClick_ = nullptr;
    // Deletion waits for the event loop, so an action run from OnClick can clear its own tile
    // while that call is still on the stack.
    deleteLater();
}

void UniversalResource::SetPicture(const TileSprite& sprite) {
    sprite_ = sprite;
    pictureEnabled_ = true;
    emit pictureChanged();
}

void UniversalResource::ResetScale() {
    pictureScale_ = 1;
    emit pictureChanged();
}

void UniversalResource::OnClick() {
    // A copy, as the action may clear this tile.
    const VoidMethod click = onClick_;
    CallIfSet(click);
}

void UniversalResource::SetGrid(bool grid) {
    // exchange returns the former value, so setting the layout that is already in use sends no
    // signal.
    if (std::exchange(grid_, grid) != grid) {
        emit layoutChanged();
    }
}

void UniversalResource::SetTexts(const QString& title, const QString& sizeText) {
    if (title != title_ || sizeText != sizeText_) {
        title_ = title;
        sizeText_ = sizeText;
        emit textsChanged();
    }
}

void UniversalResource::ShowOwnPicture(const QImage& picture) {
    // Set before SetPicture, whose signal may lead a listener to ask HasExternalImage.
    externalImage_ = true;
    SetPicture(TileSprite::Picture(picture));
}

void UniversalYesNo::Initialize(const QString& title, const QString& size, VoidMethod acceptMethod,
                                VoidMethod declineMethod, std::optional<TileSprite> sprite) {
    acceptMethod_ = std::move(acceptMethod);
    declineMethod_ = std::move(declineMethod);
    // The tap action is left empty: tapping the tile itself does nothing, and only the two buttons
    // act.
    Init(title, size, {}, std::move(sprite));
}

void UniversalYesNo::Accept() {
    // Copied for the same reason as in OnClick: accepting may clear the tile and its stored
    // actions.
    const VoidMethod accept = acceptMethod_;
    CallIfSet(accept);
}

void UniversalYesNo::Decline() {
    const VoidMethod decline = declineMethod_;
    CallIfSet(decline);
}

}  // namespace ovra
