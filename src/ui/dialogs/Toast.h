#pragma once

#include "platform/FrameLoop.h"
#include "ui/dialogs/Dialog.h"

namespace ovra {

/// One line that fades by itself. A new toast replaces the one that is showing.
class Toast : public ovra::Dialog, public Published<Toast> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(double alpha MEMBER alpha_ NOTIFY alphaChanged)

public:
    static Toast* Create(const QString& message, bool avoidTranslation = false);

    using Dialog::Dialog;

    Q_INVOKABLE void AcceptAction() { Close(); }

signals:
    void alphaChanged();

private:
    /// Answers whether there is more to fade.
    bool Fade();

    double alpha_ = 1;
};

}  // namespace ovra
