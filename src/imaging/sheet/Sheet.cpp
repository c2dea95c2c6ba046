#include "imaging/sheet/Sheet.h"

#include "framework/pictures/Blending.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {
namespace {

/// Every tool works on 8 bits a channel with straight alpha, which is what the blends expect.
constexpr QImage::Format kWorkingFormat = QImage::Format_ARGB32;

}  // namespace

void Sheet::OpenSelf(const QImage& texture, bool createNewTexture) {
    // Pictures are shared values: the caller's stays as it is whatever the sheet does to its own.
    texture_ = createNewTexture && loadWhiteBackground ? AlphaToColor(texture, Qt::white)
                                                       : texture.convertToFormat(kWorkingFormat);
    Run();
}

void Sheet::OpenSelf(int width, int height) {
    texture_ = {};
    texture_ = QImage(std::max(width, 1), std::max(height, 1), kWorkingFormat);
    texture_.fill(Qt::white);
    Run();
}

void Sheet::Run() {
    SetShown(true);
    Adjust(areaSize_);
    emit textureChanged();
    OnRun();
}

QSizeF Sheet::Adjust(QSizeF parentSize) {
    if (texture_.isNull() || parentSize.isEmpty()) {
        fittedSize_ = {};
        scaleFactor_ = 0;
    } else {
        fittedSize_ = QSizeF(texture_.size()).scaled(parentSize, Qt::KeepAspectRatio);
        scaleFactor_ = fittedSize_.width() / texture_.width();
    }
    emit fitted();
    return fittedSize_;
}

void Sheet::SetAreaSize(QSizeF size) {
    if (size != areaSize_) {
        areaSize_ = size;
        Adjust(areaSize_);
    }
}

void Sheet::SetTexture(QImage texture) {
    texture_ = std::move(texture).convertToFormat(kWorkingFormat);
    Adjust(areaSize_);
    emit textureChanged();
}

void Sheet::Hide() {
    SetShown(false);
}

void Sheet::AskBeforeGoingHome(std::function<bool()> unsaved) {
    View_LeftMenu* bar = View_LeftMenu::Instance();
    if (!bar) {
        return;
    }
    bar->SetHomeGuard(
        [this, unsaved = std::move(unsaved)](const VoidMethod& goHome) {
            if (!IsShown() || !unsaved()) {
                return false;
            }
            // A second press while it asks leaves the question where it is.
            if (!homeQuestion_) {
                homeQuestion_ = PopUpYesNo::Create(Lang::Get("dismiss"), {}, goHome);
            }
            return true;
        },
        this);
}

void Sheet::ClearTexture() {
    texture_ = {};
    Adjust(areaSize_);
    emit textureChanged();
}

void Sheet::SetShown(bool shown) {
    if (shown != shown_) {
        shown_ = shown;
        emit shownChanged();
    }
}

}  // namespace ovra
