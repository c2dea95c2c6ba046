/*
 * Builds the chapters of the context help for six main screens and hands each screen its own list.
 * A separate function returns the chapters of each screen, and AddHelpSteps pairs those lists with
 * the screens' instances. A chapter may hold further chapters in its subMenu, which go into a part
 * of it in more detail. The texts quote button labels and describe gestures in plain words, so a
 * renamed button or a changed gesture has to be carried over here by hand. The screens must have
 * been added to the scene before this runs, as one without an instance gets no help.
 */
#include "app/scene/SceneBuilders.h"
#include "communication/board/View_Main.h"
#include "communication/tables/View_Communicate.h"
#include "library/book/View_Book.h"
#include "personal/passport/View_Passport.h"
#include "personal/tasks/View_TaskManager.h"
#include "ui/settings/View_Settings.h"

// The chapters that the context help offers on each main screen. An element to draw is named by the objectName that
// the screen's QML gives it; chapters about the navigation bar have no picture, since the bar is not the screen's.
namespace ovra {
namespace {

// Five chapters, from the sentence at the top of the board down to its tools. The sentence has
// four chapters beneath it, of which the first two point to a button of their own and the others
// have text alone. Neighbouring string pieces are joined into one text before _pl applies to it,
// so a piece that breaks off between two words must end with a space. Designated fields must stay
// in the order in which TutorialStep declares them: title, text, highlightName, subMenu.
QList<TutorialStep> BoardSteps() {
    return {
        {.title = "Zdanie"_pl,
         .text = "Każdy dotknięty symbol dopisuje słowo do zdania na górze. Słowa same przybierają formę, która pasuje "
                 "do poprzednich."_pl,
         .highlightName = "sentenceBar",
         .subMenu = {{.title = "Czytaj"_pl,
                      .text = "„Czytaj” czyta całe zdanie na głos. W czasie czytania ten sam przycisk zatrzymuje "
                              "mowę."_pl,
                      .highlightName = "sentenceRead"},
                     {.title = "Usuń słowo"_pl,
                      .text = "Dotknięcie usuwa ostatnie słowo, a przytrzymanie czyści całe zdanie. To samo robi "
                              "przycisk z koszem pod zdaniem."_pl,
                      .highlightName = "sentenceErase"},
                     {.title = "Ulubione"_pl,
                      .text = "Gwiazdka zapisuje zdanie w ulubionych, a „Ulubione” otwiera ich listę: stamtąd zdanie "
                              "można przeczytać albo wstawić z powrotem."_pl},
                     {.title = "Podpowiedzi"_pl,
                      .text = "Obok zdania pojawiają się małe symbole, które zwykle idą po ostatnim słowie. Dotknięcie "
                              "dopisuje taki symbol. Wyłącza je „Podpowiadaj następne słowo” w ustawieniach "
                              "wyglądu."_pl}}},
        {.title = "Symbole"_pl,
         .text = "Dotknij symbolu, aby dodać go do zdania. Symbol z zakładką u góry to folder: otwiera swoje symbole, "
                 "a „Wróć” prowadzi z powrotem. Kolor ramki pokazuje rodzaj słowa."_pl,
         .highlightName = "boardSymbols",
         .subMenu = {{.title = "Strony"_pl,
                      .text = "Gdy symboli jest więcej, niż się mieści, strzałki obok nich pokazują następne i "
                              "poprzednie. Wielkość symboli i sposób przeglądania zmienia „Ustawienia siatki” w "
                              "narzędziach."_pl}}},
        {.title = "Książki"_pl,
         .text = "Na dole widać otwartą książkę i folder. Strzałki przechodzą do poprzedniej i następnej książki, a "
                 "dotknięcie nazwy otwiera listę wszystkich. „Szukaj” znajduje symbol w książce, a „Napisz” zamienia "
                 "wpisany tekst na symbole."_pl,
         .highlightName = "boardFoot"},
        {.title = "Tryb edycji"_pl,
         .text = "Ołówek na pasku z lewej włącza tryb edycji. „Dodaj” wstawia symbole z biblioteki, a zaznaczone "
                 "kółkiem można przenieść, wstawić przed innym, zmienić ich wygląd albo usunąć. Ołówek wyłącza tryb "
                 "edycji."_pl},
        {.title = "Narzędzia"_pl,
         .text = "Przycisk z trzema kreskami na pasku z lewej otwiera narzędzia: wybór książki, pasek wyrażenia, "
                 "symbole według kolorów, książkę boczną, ustawienia siatki, obraz tablicy i druk do PDF."_pl},
    };
}

// Four chapters without any beneath them. The first two point to the table's bar and its phrases.
// Edit mode is described with two ways in, the pencil and holding a phrase, whereas the board's
// chapter names the pencil alone, so the two texts cannot simply be shared.
QList<TutorialStep> TableSteps() {
    return {
        {.title = "Tablica"_pl,
         .text = "Strzałki przechodzą do poprzedniej i następnej tablicy, a dotknięcie nazwy otwiera listę wszystkich. "
                 "„Czytaj wszystko” czyta po kolei każde wyrażenie tablicy; ponowne dotknięcie zatrzymuje."_pl,
         .highlightName = "tableBar"},
        {.title = "Wyrażenia"_pl,
         .text = "Dotknij wyrażenia, aby je usłyszeć: z nagrania, gdy je ma, albo czytane przez lektora. Gdy "
                 "wyrażeń jest więcej, niż się mieści, strzałki przy nich pokazują dalsze."_pl,
         .highlightName = "tablePhrases"},
        {.title = "Tryb edycji"_pl,
         .text =
             "Ołówek na pasku z lewej albo przytrzymanie wyrażenia włącza tryb edycji. „Dodaj” wstawia nowe "
             "wyrażenia z wybranych symboli, a zaznaczone można zmienić, przenieść, wstawić przed innym albo usunąć."_pl},
        {.title = "Narzędzia"_pl,
         .text = "Przycisk z trzema kreskami otwiera narzędzia: wybór tablicy, nową tablicę, zarządzanie tablicami, "
                 "zestaw startowy, ustawienia siatki i obraz tablicy. Przycisk pełnego ekranu daje wyrażeniom całe "
                 "miejsce."_pl},
    };
}

// Three chapters, two of them pointing to a part of the library. Making a symbol of one's own lies
// beneath the chapter on edit mode, because its button is reached from that mode.
QList<TutorialStep> LibrarySteps() {
    return {
        {.title = "Przeglądanie"_pl,
         .text = "„Kategorie” pokazuje symbole w folderach, „Wszystkie” całą bibliotekę na jednej liście. „Szukaj” "
                 "znajduje symbol po nazwie."_pl,
         .highlightName = "libraryTools"},
        {.title = "Symbole"_pl,
         .text = "Dotknięty symbol mówi swoją nazwę, a folder się otwiera. Przytrzymanie symbolu włącza tryb edycji i "
                 "zaznacza go."_pl,
         .highlightName = "librarySymbols"},
        {.title = "Tryb edycji"_pl,
         .text = "Ołówek na pasku z lewej włącza tryb edycji. Zaznaczony symbol można edytować, przenieść albo usunąć; "
                 "własny symbol można też przeciągnąć na folder."_pl,
         .subMenu = {{.title = "Własny symbol"_pl,
                      .text = "W trybie edycji „Dodaj” tworzy własny symbol: narysowany, z galerii, ze zdjęcia, w "
                              "edytorze albo jako kopię innego."_pl}}},
    };
}

// Two chapters, on the categories and on the closing buttons. The text names five categories, but
// three of them have a chapter beneath it: voice and sound, the carer, and control. A category
// that is added, renamed or taken away must be changed in the sentence as well as in the list
// beneath it.
QList<TutorialStep> SettingsSteps() {
    return {
        {.title = "Kategorie"_pl,
         .text = "Ustawienia są podzielone na kategorie: głos i dźwięk, ogólne, opiekun, sterowanie i wygląd. Dotknij "
                 "kategorii, aby zobaczyć jej ustawienia."_pl,
         .highlightName = "settingsCategories",
         .subMenu = {{.title = "Głos i dźwięk"_pl,
                      .text = "Lektor, głośność i tempo mowy, a także to, czy dotknięte symbole są czytane."_pl},
                     {.title = "Opiekun"_pl,
                      .text = "Blokada hasłem chroni tryb edycji i narzędzia opiekuna. Tu też wybierasz, które "
                              "moduły widać w menu głównym."_pl},
                     {.title = "Sterowanie"_pl,
                      .text = "Sposób obsługi: dotyk, wskaźnik, przełącznik albo wzrok, oraz klawiatura ekranowa "
                              "aplikacji."_pl}}},
        {.title = "Zapisz i Anuluj"_pl,
         .text = "„Zapisz” zachowuje zmiany i wraca do menu głównego. „Anuluj” je odrzuca."_pl,
         .highlightName = "settingsButtons"},
    };
}

// A flat list of three chapters, one for each part of the passport that it points to: the
// greeting, the description, and the likes together with the dislikes. Both lists of symbols share
// the one highlight, passportLikes.
QList<TutorialStep> PassportSteps() {
    return {
        {.title = "Powitanie"_pl,
         .text = "Głośnik czyta powitanie z imieniem. „Zmień nazwę” zmienia imię, a dotknięcie zdjęcia pozwala dodać "
                 "własne."_pl,
         .highlightName = "passportGreeting"},
        {.title = "O mnie"_pl,
         .text = "Tu wpisz kilka zdań o sobie, na przykład jak się porozumiewasz. Głośnik obok czyta je na głos."_pl,
         .highlightName = "passportDescription"},
        {.title = "Lubię i nie lubię"_pl,
         .text = "„Wybierz, co lubię” i „Wybierz, czego nie lubię” otwierają wybór symboli. Głośnik przy każdej liście "
                 "czyta ją, a dotknięcie symbolu na liście usuwa go z niej."_pl,
         .highlightName = "passportLikes"},
    };
}

// Two chapters. The first presents three tabs and has chapters beneath it for today and the week;
// the third tab, the templates, is explained in the second main chapter instead, which has no
// picture.
QList<TutorialStep> TaskSteps() {
    return {
        {.title = "Karty"_pl,
         .text = "„Dzisiaj” pokazuje zadania na dziś, „Tydzień” plan całego tygodnia, a „Szablony” zadania, z których "
                 "powstaje plan."_pl,
         .highlightName = "taskTabs",
         .subMenu = {{.title = "Dzisiaj"_pl,
                      .text = "Zadania dnia stoją po kolei, z godzinami. Dotknij kroku zadania, gdy jest zrobiony, "
                              "aby go odhaczyć."_pl},
                     {.title = "Tydzień"_pl,
                      .text = "Każdy dzień tygodnia pokazuje zadania zaplanowane na niego."_pl}}},
        {.title = "Szablony"_pl,
         .text = "„Nowy szablon” tworzy zadanie z nazwą, godzinami i dniami tygodnia. „Wybierz piktogramy” daje mu "
                 "kroki, a „Dodaj na dziś” dodaje je jako zadanie tymczasowe tylko na dziś."_pl},
    };
}

}  // namespace

// The context goes unused because nothing is added to the scene here: the screens are found
// through their instances. The parameter stays so that BuildMainScene can call this like the other
// builders.
void AddHelpSteps(const SceneContext& /*context*/) {
    // Storing the instances as View pointers lets one loop serve six different classes. The lists
    // are all built here, before any screen is checked, so a screen that does not exist costs its
    // list but nothing more. A new screen with help needs a function above and a pair in this
    // table.
    const std::pair<View*, QList<TutorialStep>> screens[] = {
        {View_Main::Instance(), BoardSteps()},        {View_Communicate::Instance(), TableSteps()},
        {View_Book::Instance(), LibrarySteps()},      {View_Settings::Instance(), SettingsSteps()},
        {View_Passport::Instance(), PassportSteps()}, {View_TaskManager::Instance(), TaskSteps()},
    };
    // Bound by reference, so that the lists are not copied on each pass.
    for (const auto& [screen, steps] : screens) {
        // The instance is null for a screen that is not in the scene; its chapters are then
        // dropped and the loop goes on to the next screen.
        if (screen) {
            screen->SetTutorialList(steps);
        }
    }
}

}  // namespace ovra
