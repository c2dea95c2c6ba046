/*
 * Routes the notices of the lower layers to the dialog classes, largely as plain forwards to a
 * Create method. Two do more: a failed write is told in one sentence on what failed and one on
 * why, and damaged files are gathered in damagedFiles_ and told of in a single warning. Both end
 * in Warn and so share its title and look.
 */
#include "ui/dialogs/Dialogs.h"

#include "framework/files/IO.h"
#include "framework/scene/CommonManager.h"
#include "framework/text/TextFormat.h"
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

// In the Move sentence {0} stands for the destination, in the other two for the file itself.
QString WhatFailed(FileFailure::Step step) {
    switch (step) {
        case FileFailure::Step::Save:
            return "Nie udało się zapisać pliku „{0}”."_pl;
        case FileFailure::Step::Move:
            return "Nie udało się przenieść pliku do „{0}”."_pl;
        case FileFailure::Step::Remove:
            return "Nie udało się usunąć pliku „{0}”."_pl;
    }
    return {};
}

}  // namespace

QString WhyNotWritten(FileFault fault) {
    switch (fault) {
        case FileFault::NoRoom:
            return "Na dysku brakuje miejsca."_pl;
        case FileFault::NotAllowed:
            return "Plik lub jego folder jest tylko do odczytu albo aplikacja nie ma prawa go zmieniać."_pl;
        case FileFault::KeptUnread:
            return "Wcześniej nie udało się go w całości odczytać, więc zostaje bez zmian, żeby nic z niego nie przepadło."_pl;
        case FileFault::None:
        case FileFault::TooLarge:
        case FileFault::Other:
            break;
    }
    return "Przyczyna jest nieznana."_pl;
}

Dialogs::Dialogs() : banners_(Stage::Show(Layer::Notice, "Ovra/Ui/dialogs/BannerColumn.qml")) {}

void Dialogs::Inform(const QString& title, const QString& message, VoidMethod onAccept, InfoType type) {
    Information::Create(title, message, std::move(onAccept), type);
}

void Dialogs::Warn(const QString& message) {
    Information::Create(FirstUpper(Lang::Get("warning")), message, {}, InfoType::Warning);
}

void Dialogs::ReportFileFailure(const FileFailure& failure) {
    // The template is translated before the name goes in, as the filled sentence would differ for
    // each file and match no fixed source text.
    const QString what = Fill(TextTranslationModule::GetWord(WhatFailed(failure.step)), {failure.name});
    Warn(what + u'\n' + TextTranslationModule::GetWord(WhyNotWritten(failure.fault)));
}

void Dialogs::ReportDamagedFile(const QString& path) {
    // Only the first path of a round starts the timer. If three files are reported within the
    // second, the first schedules the warning, the other two just join the list, and one dialog
    // names all three.
    if (damagedFiles_.isEmpty()) {
        CommonManager::Schedule(
            this, [this] { TellOfDamagedFiles(); }, kDamageGatheringTime);
    }
    damagedFiles_.append(IO::ShownName(path));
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
    // Taking the list also empties it, which lets the next report schedule a new round. Left
    // filled, it would keep ReportDamagedFile from setting the timer again.
    Warn(explanation + "\n\n" + std::exchange(damagedFiles_, {}).join(u'\n'));
}

}  // namespace ovra
