/*
 * Declares a prompt for text with a colour, whose settings travel in one struct that the dialog
 * keeps until it closes. QML reads them once through `prompt`, while the colour is a property of
 * its own because it changes.
 */
#pragma once

#include <QColor>

#include "ui/dialogs/Dialog.h"

namespace ovra {

/// All texts are shown as they are.
struct ColorTextPrompt {
    QString title;
    QString placeholder;
    QString acceptCaption;
    QString backCaption;
    // The colour at opening; ChangeColor overwrites it, and onAccept gets the last value.
    int color = 0;
    QList<QColor> colors;
    VoidMethod onBack;
    // Must be set, as AcceptAction calls it without a test.
    std::function<void(const QString& text, int color)> onAccept;
    QString text;
    int characterLimit = 200;
};

/// Asks for one line of text and one of a few colours.
class PopUpColorText : public ovra::Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QVariantMap prompt READ Prompt CONSTANT)
    Q_PROPERTY(int color READ Color NOTIFY colorChanged)

public:
    static PopUpColorText* Enable(ColorTextPrompt prompt);

    // The base is initialised before prompt_, so the title is read before the prompt is moved
    // from.
    explicit PopUpColorText(ColorTextPrompt prompt) : Dialog(prompt.title), prompt_(std::move(prompt)) {}

    Q_INVOKABLE void ChangeColor(int color);
    Q_INVOKABLE void AcceptAction(const QString& text);
    Q_INVOKABLE void BackAction() { Finish(prompt_.onBack, Closing::Quietly); }

signals:
    void colorChanged();

private:
    [[nodiscard]] QVariantMap Prompt() const;
    [[nodiscard]] int Color() const { return prompt_.color; }

    ColorTextPrompt prompt_;
};

}  // namespace ovra
