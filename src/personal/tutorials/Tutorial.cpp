/*
 * Loads the tutorial clips for the current language, offers them in a list and plays the chosen
 * one. Enable loads and shows the list, a row leads through Callback to PlayClip, and both rely on
 * actualClipID_ being a position in tutorials_. PlayAddress is a second way in, which finds a clip
 * by its file address and plays it without the list.
 */
#include "personal/tutorials/Tutorial.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"
#include "ui/shell/View_LeftMenu.h"
#include "ui/shell/View_Menu.h"

namespace ovra {

Tutorial::Tutorial(QString folder, VideoOutput& video)
    : View({.qml = "Ovra/Personal/tutorials/TutorialScreen.qml", .title = "Poradniki"_pl, .icon = "video"}),
      folder_(std::move(folder)),
      player_(WhileAlive(this, [this] { GiveBackSlotToList(); }), video) {
    // The step moves the choice first; PlayClip then plays whatever actualClipID_ names.
    connect(&player_, &TutorialPlayer::stepRequested, this, [this](int step) {
        step > 0 ? Right() : Left();
        PlayClip();
    });
    // A clip that a screen's help opened lies over that screen, and goes when the user goes home from it.
    if (View_LeftMenu* bar = View_LeftMenu::Instance()) {
        connect(bar, &View_LeftMenu::wentHome, this, [this] {
            if (player_.IsActive()) {
                player_.Disable();
            }
        });
    }
}

QString Tutorial::ShippedFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/ovra/tutorials");
}

void Tutorial::Enable() {
    View::Enable();
    // Loaded at each opening, so a change of language shows the next time.
    tutorials_ = tutorials::Load(folder_, Lang::GetCurrentLanguage());
    // The list may have become shorter: position 5 with 3 clips becomes 2. With no clips the inner
    // max keeps the upper bound at 0, as clamp needs bounds in order.
    actualClipID_ = std::clamp(actualClipID_, 0, std::max(0, Count() - 1));
    emit tutorialsChanged();
    OnClick();
}

void Tutorial::Disable() {
    View::Disable();
    player_.Disable();
    if (helpList_) {
        helpList_->Clear();
    }
}

void Tutorial::OnClick() {
    player_.Disable();
    // The former list goes before a new one is made, so that two never lie over each other.
    if (helpList_) {
        helpList_->Clear();
    }
    QList<ListRow> rows;
    for (int row = 0; row < Count(); ++row) {
        rows.append({.title = TextTranslationModule::GetWord(tutorials_[row].name),
                     .onClick = WhileAlive(this, [this, row](ListController& /*list*/) { Callback(row); })});
    }
    helpList_ = ListController::Create("Wybierz poradnik"_pl, rows,
                                       {.additional = WhileAlive(this,
                                                                 [this] {
                                                                     Disable();
                                                                     View_Menu::Instance()->Enable();
                                                                 }),
                                        .emptyHint = "Nie ma jeszcze żadnych poradników."_pl});
}

void Tutorial::Callback(int row) {
    if (row < 0 || row >= Count()) {
        return;
    }
    actualClipID_ = row;
    PlayClip();
}

void Tutorial::PlayClip() {
    // With no clips the position is 0 and so is the count, and nothing is played.
    if (actualClipID_ < Count()) {
        const TutorialUnit& clip = tutorials_[actualClipID_];
        player_.Play(clip.file, TextTranslationModule::GetWord(clip.name), Count() > 1);
    }
}

// Gives the file address form that PlayAddress accepts.
QString Tutorial::ClipAddress(const QString& file) const {
    return QUrl::fromLocalFile(QDir(folder_).filePath(file)).toString();
}

// Returns false for an address that is not a local file or matches no clip, and then leaves the
// current list and choice untouched.
bool Tutorial::PlayAddress(const QString& address) {
    const QUrl url(address);
    if (!url.isLocalFile()) {
        return false;
    }
    // Both paths are cleaned before comparing, so "clips/../a.mp4" and "a.mp4" in the same folder
    // count as one file.
    const QString file = QDir::cleanPath(url.toLocalFile());
    const auto fileOf = [](const TutorialUnit& unit) { return QDir::cleanPath(unit.file); };
    const QList<TutorialUnit> clips = tutorials::Load(folder_, Lang::GetCurrentLanguage());
    auto clip = std::ranges::find(clips, file, fileOf);
    if (clip == clips.end()) {
        // A help address names the English film of a clip; the user's language may have a film of its own.
        const QList<TutorialUnit> english = tutorials::Load(folder_, tutorials::kFallbackLanguage);
        const auto named = std::ranges::find(english, file, fileOf);
        if (named != english.end()) {
            // The name links the languages: the address finds the English entry, and its name
            // finds the entry in the user's language, whose file may differ.
            clip = std::ranges::find(clips, named->name, &TutorialUnit::name);
        }
    }
    if (clip == clips.end()) {
        return false;
    }
    tutorials_ = clips;
    // Counted in `clips`, which tutorials_ now equals, so the position holds for both.
    actualClipID_ = static_cast<int>(clip - clips.begin());
    emit tutorialsChanged();
    player_.Play(clip->file, TextTranslationModule::GetWord(clip->name), false);
    return true;
}

// Makes the return button close the list again; without a list the button is left as it is.
void Tutorial::GiveBackSlotToList() const {
    if (ListController* list = helpList_) {
        View_LeftMenu::Instance()->SetReturnMethod(WhileAlive(list, [list] { list->Disable(); }), list);
    }
}

}  // namespace ovra
