/*
 * Shows one clip full screen and holds the back key while it is open. Play sets the title before
 * opening the screen, then takes the back key and opens the file. Close runs Disable first and
 * `onClose_` after it, so the callback finds the clip stopped and the back key released.
 */
#include "personal/tutorials/TutorialPlayer.h"

#include "ui/shell/View_LeftMenu.h"

namespace ovra {

TutorialPlayer::TutorialPlayer(VoidMethod onClose, VideoOutput& video)
    : SubView("Ovra/Personal/tutorials/PlayerScreen.qml", Layer::Dialog),
      player_(video),
      onClose_(std::move(onClose)) {}

void TutorialPlayer::Play(const QString& file, const QString& title, bool hasOthers) {
    title_ = title;
    hasOthers_ = hasOthers;
    emit titleChanged();
    SubView::Enable();
    View_LeftMenu::Instance()->SetReturnMethod(WhileAlive(this, [this] { Close(); }), this);
    player_.Open(file);
}

void TutorialPlayer::Disable() {
    player_.Stop();
    View_LeftMenu::Instance()->ReleaseReturnMethod(this);
    SubView::Disable();
}

void TutorialPlayer::Close() {
    // A second Close on a player that is no longer active must not run `onClose_` again.
    if (IsActive()) {
        Disable();
        if (onClose_) {
            onClose_();
        }
    }
}

}  // namespace ovra
