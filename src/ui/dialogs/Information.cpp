#include "ui/dialogs/Information.h"

#include "settings/TextTranslationModule.h"
#include "ui/controls/UiSounds.h"

namespace ovra {

Information* Information::Create(const QString& title, const QString& message, VoidMethod acceptCallback,
                                 InfoType type) {
    Information* dialog = new Shielded<Information>(TextTranslationModule::GetWord(title));
    dialog->message_ = TextTranslationModule::GetWord(message);
    dialog->type_ = type;
    dialog->acceptCallback_ = std::move(acceptCallback);
    dialog->Open("Ovra/Ui/dialogs/InformationDialog.qml");
    dialog->TakeBackSlot([dialog] { dialog->AcceptAction(); });
    return dialog;
}

void Information::AcceptAction() {
    Finish(acceptCallback_, Closing::WithSound);
}

void Information::ReadMessage() {
    // Without the space the title's last word and the message's first would be spoken as one.
    UiSounds::Read(Title() + u' ' + message_);
}

}  // namespace ovra
