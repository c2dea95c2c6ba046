/*
 * Renders the sentence bar's words to a picture and hands it, with the sentence text, to the
 * system's share function once the picture is ready.
 */
#include "communication/sentence/ShareSentence.h"

#include "communication/sentence/SentenceController.h"
#include "framework/system/Native.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/Information.h"
#include "ui/offscreen/RenderCanvas.h"

namespace ovra {
namespace {

constexpr RenderTarget kPicture{.height = 1000, .background = QColor(128, 128, 128)};

}  // namespace

void ShareSentence::Share() {
    if (SentenceController::Instance()->IsEmpty()) {
        Information::Create(Lang::Get("information"), "Wyrażenie jest puste."_pl);
        return;
    }
    RenderCanvas::Render(this, SentenceController::kPictureQml, {}, kPicture, &ShareSentence::ShareReady);
}

void ShareSentence::ShareReady(const QImage& picture) {
    // A failed rendering shares nothing. The text is read now, not when Share was called.
    if (!picture.isNull()) {
        Native::Share::Image(picture, SentenceController::Instance()->GetSentence(), Lang::Get("sharing"));
    }
}

}  // namespace ovra
