/*
 * Draws the board or the sentence off screen, shows the result in a yes/no dialog and saves it
 * once the user agrees. Rendering delivers its picture through a callback, so both public
 * functions return before there is anything to save.
 */
#include "communication/board/BoardPictures.h"

#include <QDateTime>

#include "communication/sentence/SentenceController.h"
#include "framework/system/Native.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "ui/offscreen/RenderCanvas.h"

namespace ovra::BoardPictures {
namespace {

const RenderTarget kTarget{.height = 1000};

void Save(const QObject* owner, const QImage& picture) {
    // With AP in the pattern, hh counts in twelve hours: 14:07:09 becomes 02-07-09 followed by the
    // afternoon marker.
    const QString moment = QLocale().toString(QDateTime::currentDateTime(), "yyyy-MM-dd-hh-mm-ss-AP");
    Native::SaveImage::Texture(owner, picture, QString("OVRA-%1.png").arg(moment), [](bool saved) {
        if (saved) {
            Information::Create("Sukces"_pl, "Zapisano obraz w galerii"_pl);
        }
    });
}

Texture2DMethod OfferToSave(const QObject* owner) {
    return [owner](const QImage& picture) {
        // A null picture ends the process here, without a question.
        if (!picture.isNull()) {
            YesNoImage::Create(TextTranslationModule::GetWord("Zapisać obraz?"_pl), picture, {},
                               [owner, picture] { Save(owner, picture); });
        }
    };
}

}  // namespace

void TakeScreenshot(View& board) {
    // The board's QML item must offer a pictureArea property holding a QQuickItem, because the
    // pointer is dereferenced right below.
    auto* area = board.Item()->property("pictureArea").value<QQuickItem*>();
    RenderCanvas::Render(&board, *area, {"Suggestions"}, kTarget, OfferToSave(&board));
}

void TakeScreenshotSentence(View& board) {
    if (SentenceController::Instance()->IsEmpty()) {
        Information::Create(Lang::Get("information"), "Brak symboli w wyrażeniu."_pl);
        return;
    }
    RenderCanvas::Render(&board, SentenceController::kPictureQml, {}, kTarget, OfferToSave(&board));
}

}  // namespace ovra::BoardPictures
