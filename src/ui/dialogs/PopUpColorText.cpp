/*
 * Opens the prompt for a text and a colour, keeps the chosen colour in prompt_ and hands both to
 * onAccept. An empty text is ignored and leaves the dialog open.
 */
#include "ui/dialogs/PopUpColorText.h"

namespace ovra {

PopUpColorText* PopUpColorText::Enable(ColorTextPrompt prompt) {
    PopUpColorText* dialog = new Shielded<PopUpColorText>(std::move(prompt));
    dialog->Open("Ovra/Ui/dialogs/ColorTextDialog.qml");
    return dialog;
}

void PopUpColorText::ChangeColor(int color) {
    prompt_.color = color;
    emit colorChanged();
}

void PopUpColorText::AcceptAction(const QString& text) {
    if (!text.isEmpty()) {
        Finish([&] { prompt_.onAccept(text, prompt_.color); }, Closing::Quietly);
    }
}

QVariantMap PopUpColorText::Prompt() const {
    QVariantList colors;
    for (const QColor& color : prompt_.colors) {
        // Going through rgb() drops the transparency, so the colours on offer are opaque. The
        // caller's own list stays as it was.
        colors.append(QColor(color.rgb()));
    }
    return {{"placeholder", prompt_.placeholder},
            {"acceptCaption", prompt_.acceptCaption},
            {"backCaption", prompt_.backCaption},
            {"colors", colors},
            {"text", prompt_.text},
            {"characterLimit", prompt_.characterLimit}};
}

}  // namespace ovra
