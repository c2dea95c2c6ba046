/*
 * Drives the picture board's picker the way a user would, by tapping, typing and taking
 * screenshots, once to build a book and once to find a word for the sentence. The fixture's
 * helpers tap a list of captions in turn, read the tile names from the board's container and
 * photograph the current state in three window sizes. Each test starts from the home screen, and a
 * second launch stands for a restart, so what is read after it must have been stored.
 */
#include "communication/board/View_Main.h"
#include "data/Data.h"
#include "settings/language/Lang.h"
#include "support/journeys/Journey.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

class PickerJourney : public Journey {
protected:
    /// Symbols and books are not named in the translation table.
    void TapNamed(const QStringList& names) {
        for (const QString& name : names) {
            Screen().Tap(name);
        }
    }

    [[nodiscard]] static QStringList Tiles() {
        QStringList names;
        for (const EntryPtr& entry : View_Main::Instance()->Container().InitList()) {
            names.append(entry->GetName());
        }
        return names;
    }

    void Look(const QString& name) {
        // The wide size comes last, so the steps after a look run in a 1280x800 window.
        for (const QSize size : {QSize(800, 480), QSize(480, 800), QSize(1280, 800)}) {
            Screen().Resize(size);
            Screen().Screenshot(QString("picker-%1-%2").arg(name).arg(size.width()));
        }
    }
};

TEST_F(PickerJourney, ANewBookIsFilledAndOrderedThroughThePickersAndSurvivesARestart) {
    LaunchAtHome();
    Data::AddView("Szkoła", kDefaultViewCategory);
    Tap("Książka komunikacyjna");
    TapNamed({"Narzędzia", "Wybierz książkę"});
    Look("books");
    TapNamed({"Szkoła", "Tryb edycji", "Dodaj", "Szukaj"});
    Screen().Type("wod");
    Look("search");
    TapNamed({"woda", "Szukaj", "Szukaj"});
    Screen().Type("mam");
    TapNamed({"mama", "Szukaj"});
    Look("chosen");
    Tap("Gotowe");
    EXPECT_THAT(Tiles(), ElementsAre("woda", "mama"));

    // The last tile is "mama", as the check above has just shown. Moving it before "woda" turns
    // the order round, which the check after the restart expects.
    View_Main::Instance()->Editor()->Toggle(View_Main::Instance()->Container().InitList().last()->GetID());
    TapNamed({"Przenieś", "woda"});
    Look("move");
    TapNamed({"Anuluj", "Wstaw przed"});
    Look("insert");
    TapNamed({"woda"});

    LaunchAtHome();
    Tap("Książka komunikacyjna");
    EXPECT_THAT(Tiles(), ElementsAre("mama", "woda"));
}

TEST_F(PickerJourney, AWordFoundByTheBoardsSearchJoinsTheSentence) {
    LaunchAtHome();
    Lang::SetLanguage("Ukrainian");
    Tap("Książka komunikacyjna");
    Tap("Szukaj");
    Look("words");
    Tap("Szukaj");
    const QString word = Data::GetPictogramName(1073);
    Screen().Type(word);
    Screen().Tap(word);
    Tap("Gotowe");
    Tap("Czytaj");

    // The empty check must come first, because last() may not be called on an empty list.
    EXPECT_TRUE(StepUntil([&] { return !speech->spoken.isEmpty() && speech->spoken.last().trimmed() == word; }));
}

}  // namespace
}  // namespace ovra::test
