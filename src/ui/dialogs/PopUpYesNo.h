#pragma once

#include <QImage>

#include "ui/dialogs/Dialog.h"

namespace ovra {

/// A question that is answered with yes or no.
class PopUpYesNo : public ovra::Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QImage image MEMBER image_ CONSTANT)

public:
    /// Translates the question. The back key answers no.
    static PopUpYesNo* Create(const QString& title, VoidMethod backCallback, VoidMethod acceptCallback);

    using Dialog::Dialog;

    Q_INVOKABLE void AcceptAction() { Finish(acceptCallback_, closing_); }
    Q_INVOKABLE void BackAction() { Finish(backCallback_, closing_); }

private:
    friend struct YesNoImage;

    void Ask(VoidMethod backCallback, VoidMethod acceptCallback);

    QImage image_;
    Closing closing_ = Closing::WithSound;
    VoidMethod backCallback_;
    VoidMethod acceptCallback_;
};

/// The same question about a picture.
struct YesNoImage {
    /// The title is shown as it is. The dialog closes without a sound, and on the back key without an answer.
    static PopUpYesNo* Create(const QString& title, const QImage& image, VoidMethod backCallback,
                              VoidMethod acceptCallback);
};

}  // namespace ovra
