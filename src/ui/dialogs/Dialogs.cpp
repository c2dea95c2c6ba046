#include "ui/dialogs/Dialogs.h"

#include <QDir>

#include "framework/CommonManager.h"
#include "framework/TextFormat.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/FastInfo.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/PopUpText.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "ui/dialogs/Toast.h"

namespace ovra {
namespace {

/// The files of one start are read over several frames.
constexpr Seconds kDamageGatheringTime{1};

}  // namespace

Dialogs::Dialogs() : banners_(Stage::Show(Layer::Notice, "Ovra/Ui/dialogs/BannerColumn.qml")) {}

void Dialogs::Inform(const QString& title, const QString& message, VoidMethod onAccept, InfoType type) {
    Information::Create(title, message, std::move(onAccept), type);
}

void Dialogs::Warn(const QString& message) {
    Information::Create(FirstUpper(Lang::Get("warning")), message, {}, InfoType::Warning);
}

void Dialogs::ReportDamagedFile(const QString& path) {
    if (damagedFiles_.isEmpty()) {
        CommonManager::Schedule(
            this, [this] { TellOfDamagedFiles(); }, kDamageGatheringTime);
    }
    damagedFiles_.append(QDir::toNativeSeparators(path));
}

void Dialogs::AskYesNo(const QString& question, VoidMethod onBack, VoidMethod onAccept) {
    PopUpYesNo::Create(question, std::move(onBack), std::move(onAccept));
}

void Dialogs::AskText(TextPrompt prompt) {
    PopUpText::Create(std::move(prompt));
}

void Dialogs::ShowToast(const QString& message) {
    Toast::Create(message);
}

void Dialogs::ShowBanner(const QString& message, const QColor& color, Seconds time, VoidMethod onClick) {
    FastInfo::Create(message, color, time, std::move(onClick));
}

void Dialogs::TellOfDamagedFiles() {
    const QString explanation =
        TextTranslationModule::GetWord("Nie udało się odczytać niektórych plików. Zostały zachowane tutaj:"_pl);
    Warn(explanation + "\n\n" + std::exchange(damagedFiles_, {}).join(u'\n'));
}

}  // namespace ovra
