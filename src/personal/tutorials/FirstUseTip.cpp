/*
 * Reads at construction whether the tip was seen; the first Show stores that mark, withdraws the
 * offer and only then opens the message.
 */
#include "personal/tutorials/FirstUseTip.h"

#include "platform/Preferences.h"
#include "platform/SourceText.h"
#include "ui/dialogs/Information.h"

namespace ovra {

FirstUseTip::FirstUseTip(FirstUseInfo info, QObject* parent)
    : QObject(parent), info_(std::move(info)), offered_(Preferences::GetInt(kPreferencePrefix + info_.key) != 1) {}

void FirstUseTip::Show() {
    if (!offered_) {
        return;
    }
    Preferences::SetInt(kPreferencePrefix + info_.key, 1);
    offered_ = false;
    emit offeredChanged();
    Information::Create("Podpowiedź"_pl, info_.text);
}

}  // namespace ovra
