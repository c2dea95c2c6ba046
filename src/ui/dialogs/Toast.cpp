/*
 * Shows a short message that stays long enough to be read, then fades out frame by frame and
 * closes. A new toast closes the current one first.
 */
#include "ui/dialogs/Toast.h"

#include "framework/scene/CommonManager.h"
#include "settings/TextTranslationModule.h"

namespace ovra {
namespace {

constexpr double kCharactersPerSecond = 20;
constexpr double kFadeRate = 2;
// Fading multiplies the alpha, which would approach zero without a clear end, so the toast closes
// here.
constexpr double kFaintestAlpha = 0.1;

Seconds ShowTime(const QString& message) {
    // A text of 40 characters stays 1 + 40 / 20 = 3 seconds.
    return Seconds{message.isEmpty() ? 2 : 1 + static_cast<double>(message.size()) / kCharactersPerSecond};
}

}  // namespace

Toast* Toast::Create(const QString& message, bool avoidTranslation) {
    if (Toast* current = Instance()) {
        current->Close();
    }
    Toast* toast = new Shielded<Toast>(avoidTranslation ? message : TextTranslationModule::GetWord(message));
    toast->Open("Ovra/Ui/dialogs/ToastBubble.qml", Layer::Notice);
    const auto fade = [toast] { CommonManager::ScheduleWhile(toast, [toast] { return toast->Fade(); }); };
    CommonManager::Schedule(toast, fade, ShowTime(toast->Title()));
    return toast;
}

bool Toast::Fade() {
    // A frame of 0.1 s leaves 80% of the alpha. The cap keeps a frame longer than half a second
    // from turning it negative.
    alpha_ *= 1 - std::min(1.0, kFadeRate * FrameLoop::Instance()->DeltaTime().count());
    emit alphaChanged();
    if (alpha_ <= kFaintestAlpha) {
        Close();
    }
    return IsOpen();
}

}  // namespace ovra
