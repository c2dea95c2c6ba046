/*
 * Declares a dialog whose button and back key both lead to AcceptAction, so it has one outcome and
 * one callback, which may be empty.
 */
#pragma once

#include "framework/scene/Notices.h"
#include "ui/dialogs/Dialog.h"

namespace ovra {

/// A message with one button.
class Information : public ovra::Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString message MEMBER message_ CONSTANT)
    Q_PROPERTY(int type READ TypeIndex CONSTANT)

public:
    /// Translates both texts.
    static Information* Create(const QString& title, const QString& message, VoidMethod acceptCallback = {},
                               InfoType type = InfoType::Info);

    using Dialog::Dialog;

    Q_INVOKABLE void AcceptAction();
    void ReadMessage() override;

private:
    // Gives QML the type as a plain number, so the order of InfoType's values matters to the QML
    // side.
    [[nodiscard]] int TypeIndex() const { return static_cast<int>(type_); }

    QString message_;
    InfoType type_ = InfoType::Info;
    VoidMethod acceptCallback_;
};

}  // namespace ovra
