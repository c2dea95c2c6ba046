/*
 * Opens yes or no questions, plain or about a picture. Both kinds go through Ask, which stores the
 * callbacks before it opens the dialog, and differ in translation, sound and what the back key
 * does.
 */
#include "ui/dialogs/PopUpYesNo.h"

#include "settings/TextTranslationModule.h"

namespace ovra {

PopUpYesNo* PopUpYesNo::Create(const QString& title, VoidMethod backCallback, VoidMethod acceptCallback) {
    PopUpYesNo* dialog = new Shielded<PopUpYesNo>(TextTranslationModule::GetWord(title));
    dialog->Ask(std::move(backCallback), std::move(acceptCallback));
    dialog->TakeBackSlot([dialog] { dialog->BackAction(); });
    return dialog;
}

void PopUpYesNo::Ask(VoidMethod backCallback, VoidMethod acceptCallback) {
    backCallback_ = std::move(backCallback);
    acceptCallback_ = std::move(acceptCallback);
    Open("Ovra/Ui/dialogs/YesNoDialog.qml");
}

PopUpYesNo* YesNoImage::Create(const QString& title, const QImage& image, VoidMethod backCallback,
                               VoidMethod acceptCallback) {
    PopUpYesNo* dialog = new Shielded<PopUpYesNo>(title);
    // Has to precede Ask, which opens the dialog: the image is a CONSTANT property, so QML would
    // miss it later.
    dialog->image_ = image;
    dialog->closing_ = PopUpYesNo::Closing::Quietly;
    dialog->Ask(std::move(backCallback), std::move(acceptCallback));
    // Calls Close directly, so neither callback runs.
    dialog->TakeBackSlot([dialog] { dialog->Close(); });
    return dialog;
}

}  // namespace ovra
