#pragma once

#include <QString>

#include "platform/Published.h"

namespace ovra {

/// What the screens and dialogs need of speech and sound. Without an implementation in the scene they are silent.
class UiSounds : public Published<UiSounds> {
public:
    virtual ~UiSounds() = default;

    /// Asking for the text that is being spoken stops it.
    static void Read(const QString& text) {
        if (UiSounds* sounds = Instance()) {
            sounds->OnRead(text);
        }
    }
    static void Silence() {
        if (UiSounds* sounds = Instance()) {
            sounds->OnSilence();
        }
    }
    static void Click() {
        if (UiSounds* sounds = Instance()) {
            sounds->OnClick();
        }
    }

protected:
    virtual void OnRead(const QString& text) = 0;
    virtual void OnSilence() = 0;
    virtual void OnClick() = 0;
};

}  // namespace ovra
