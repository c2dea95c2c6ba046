#pragma once

#include <QColor>

#include "platform/FrameLoop.h"
#include "ui/dialogs/Dialog.h"

namespace ovra {

/// A coloured banner at the top of the window. Several may show at once.
class FastInfo : public ovra::Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QColor color MEMBER color_ CONSTANT)
    Q_PROPERTY(bool lasting MEMBER lasting_ CONSTANT)

public:
    /// `message` is shown as it is. With a time of 0 it stays until it is tapped.
    static FastInfo* Create(const QString& message, const QColor& color, Seconds time, VoidMethod onClick = {});

    using Dialog::Dialog;

    Q_INVOKABLE void OnClick() { Finish(onClick_, Closing::Quietly); }
    void Disable() { Close(); }

private:
    QColor color_;
    bool lasting_ = false;
    VoidMethod onClick_;
};

}  // namespace ovra
