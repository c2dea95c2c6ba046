/*
 * Asks for a line of text, translating the prompt's title and placeholder before the dialog is
 * built from it. Accepts decides both for the button and for AcceptAction whether a text will do.
 */
#include "ui/dialogs/PopUpText.h"

#include "settings/TextTranslationModule.h"

namespace ovra {

PopUpText* PopUpText::Create(TextPrompt prompt) {
    prompt.title = TextTranslationModule::GetWord(prompt.title);
    prompt.placeholder = TextTranslationModule::GetWord(prompt.placeholder);
    PopUpText* dialog = new Shielded<PopUpText>(std::move(prompt));
    dialog->Open("Ovra/Ui/dialogs/TextDialog.qml");
    dialog->TakeBackSlot([dialog] { dialog->BackAction(); });
    return dialog;
}

PopUpText::PopUpText(TextPrompt prompt) : Dialog(prompt.title), prompt_(std::move(prompt)) {}

bool PopUpText::Accepts(const QString& text) const {
    // With `trimmed` set, a text of three spaces counts as empty; without it, the spaces are
    // accepted and passed on unchanged.
    return !(prompt_.trimmed ? text.trimmed() : text).isEmpty();
}

void PopUpText::AcceptAction(const QString& text) {
    if (Accepts(text)) {
        const QString accepted = prompt_.trimmed ? text.trimmed() : text;
        Finish([&] { prompt_.onAccept(accepted); }, Closing::WithSound);
    }
}

void PopUpText::BackAction() {
    Finish(prompt_.onBack, Closing::WithSound);
}

}  // namespace ovra
