#pragma once

#include "access/keyboard/KeyboardOvra.h"
#include "framework/scene/SefuBehaviour.h"
#include "ui/controls/Stage.h"

namespace ovra {

/// Opens the app keyboard, one at a time: for text fields, and from the home menu as a pad to type and read aloud.
class MyKeyboard : public SefuBehaviour, public Published<MyKeyboard> {
    Q_OBJECT

public:
    void OnAppStart() override;

    static void Create(KeyboardOptions options);
    /// Null when none is open.
    [[nodiscard]] static KeyboardOvra* CurrentKeyboard() { return Instance()->currentKeyboard_; }

private:
    void CancelCurrent();

    QPointer<KeyboardOvra> currentKeyboard_;
    StageItem panel_;
};

}  // namespace ovra
