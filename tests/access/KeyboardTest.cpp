/*
 * Tests the app's own keyboard on two levels. Some tests feed keys straight to the current
 * keyboard and check its text, its suggestions and the file of learned words; others tap and hold
 * keys on the screen and go through the text dialog. The helpers work on whichever keyboard is
 * current, so opening another one redirects the typing.
 */
#include <QTest>

#include "support/access/AccessBench.h"
#include "ui/controls/AccessState.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

class KeyboardTest : public AccessBench {
protected:
    static KeyboardOvra& Open(const QString& text = {}) {
        MyKeyboard::Create({text});
        return *MyKeyboard::CurrentKeyboard();
    }

    static void Type(const QString& text) {
        // The current keyboard is looked up for each letter, so this types into a dialog's
        // keyboard as well as into one from Open. There has to be one, as the pointer is not
        // checked.
        for (const QChar letter : text) {
            MyKeyboard::CurrentKeyboard()->Incoming(letter);
        }
    }

    QString wordFile = Profile::DataPath("Config/keyboard_ditionary");
};

TEST_F(KeyboardTest, KeysEditAtTheCaret) {
    // Each row is text, anchor, caret, key and result. Anchor 3 with caret 1 selects "bc"
    // backwards, and the key replaces it. Remove at position 0 changes nothing. The emoji takes
    // two UTF-16 units, so position 3 is the end of the text and one remove has to take both
    // units.
    for (const auto& [text, anchor, caret, key, result] : {std::tuple{"ac", 1, 1, "b", "abc"},
                                                           {"abcd", 3, 1, "x", "axd"},
                                                           {"abcd", 1, 3, "remove", "ad"},
                                                           {"ab", 0, 0, "remove", "ab"},
                                                           {"a😀", 3, 3, "remove", "a"}}) {
        KeyboardOvra& keyboard = Open(text);
        keyboard.SetCaretFromInput(anchor, caret);
        keyboard.Incoming(key);
        EXPECT_EQ(keyboard.Text(), result);
    }
}

TEST_F(KeyboardTest, ANewKeyboardOffersWhatTheOldOneLearnedNewestFirst) {
    // Bytes that are no word list: the keyboard must start with an empty list and put the old file
    // aside under ".damaged".
    WriteFile(wordFile, "noise");
    Open();
    // A space, a comma and a full stop each end a word. The second "domek" moves that word to the
    // front instead of adding it twice, and neither "Dym" nor the bare "d" is among the
    // suggestions below.
    Type("domek dach Dym d,dom domek.");

    KeyboardOvra& keyboard = Open("d");
    EXPECT_THAT(keyboard.Suggestions(), ElementsAre("domek", "dom", "dach"));
    // The three suggestions have the indexes 0 to 2, so 3 points past them and must leave the text
    // alone.
    keyboard.SetWord(3);
    EXPECT_EQ(keyboard.Text(), "d");
    EXPECT_EQ(ReadFile(wordFile + ".damaged"), "noise");
}

TEST_F(KeyboardTest, TheOldestThousandWordsGoWhenTheListGrowsPastItsBound) {
    QStringList words;
    // With "nowe" the list reaches 100,001 words; dropping the oldest 1,000 leaves 99,001, from
    // w1000 on.
    for (int word = 0; word < 100'000; ++word) {
        words.append(QString("w%1").arg(word));
    }
    WriteFile(wordFile, nrbf::Encode(words));
    Open();
    // The space ends the word, and only then is it learned.
    Type("nowe ");
    MyKeyboard::CurrentKeyboard()->Cancel();

    // The keyboard was cancelled, yet the word it learned has to be in the file.
    const QStringList kept = nrbf::Decode<QStringList>(ReadFile(wordFile)).value_or(QStringList());
    ASSERT_EQ(kept.size(), 99'001);
    EXPECT_EQ(kept.first(), "w1000");
    EXPECT_EQ(kept.last(), "nowe");
}

TEST_F(KeyboardTest, EachLanguageHasItsRows) {
    using enum KeyboardLayout;
    // Rows are written as keys with spaces between them. "o+ó" is a key that offers ó on a long
    // press, commas separate several such letters, and ␣ stands for the space key, which would be
    // lost among the separators.
    const QString bottom = "?123 alt , ␣ . enter";
    for (const auto& [language, layout, rows] :
         {std::tuple{"Polish", Abc,
                     QStringList{"q w e+ę r t y u i o+ó p", "a+ą s+ś d f g h j k l+ł",
                                 "shift z+ż,ź x c+ć v b n+ń m remove", bottom}},
          {"English",
           Abc,
           {"q w e r t y u i o p", "a s d f g h j k l", "shift z x c v b n m remove", "?123 , ␣ . enter"}},
          {"English", AbcAlt, {"remove", bottom}},
          {"Spanish", AbcCap, {"Q W E R T Y U I O P", "A S D F G H J K L", "shift Z X C V B N M remove", bottom}},
          {"Ukrainian",
           Abc,
           {"й ц у к е н г+ґ ш щ з х ї", "ф і в а п р о л д ж є", "shift я ч с м и т ь б ю remove", bottom}},
          {"Ukrainian",
           AbcCap,
           {"Й Ц У К Е Н Г+Ґ Ш Щ З Х Ї", "Ф І В А П Р О Л Д Ж Є", "shift Я Ч С М И Т Ь Б Ю remove", bottom}},
          {"Ukrainian", AbcAlt, {"ґ '", "shift remove", bottom}},
          {"Ukrainian", AbcAltCap, {"Ґ '", "shift remove", bottom}},
          {"German", Abc, {"q w e r t z u i o p", "a s d f g h j k l", "shift y x c v b n m remove", bottom}},
          {"German", AbcAltCap, {"Ä Ö", "shift Ü ß remove", bottom}},
          {"French", AbcCap, {"A Z E R T Y U I O P", "Q S D F G H J K L M", "shift W X C V B N ' remove", bottom}},
          {"Macedonian", AbcAlt, {"Ђ ђ ж", "shift Ћ ћ remove", bottom}},
          {"Portuguese",
           Numeric,
           {"1 2 3 4 5 6 7 8 9 0", "@ # $ _ & - + ( ) /", "* \" ' : ; ! ? remove", "ABC , ␣ . enter"}}}) {
        Keyboard grid;
        BuildLayout(grid, layout, language);
        QStringList built;
        for (const QList<Key>& line : grid.Lines()) {
            QStringList keys;
            for (const Key& key : line) {
                // The space key is four times as wide as it is high, and the other keys are
                // square.
                EXPECT_EQ(key.aspect, key.content == " " ? 4 : 1);
                const QString more = key.additionalKeys.isEmpty() ? "" : "+" + key.additionalKeys.join(u',');
                keys.append((key.content == " " ? "␣" : key.content) + more);
            }
            built.append(keys.join(u' '));
        }
        EXPECT_EQ(built, rows) << language << ' ' << static_cast<int>(layout);
    }
}

TEST_F(KeyboardTest, APasswordIsMaskedAndNeitherLearnedNorCompletedNorRead) {
    Open();
    // Gives the list a word that begins with the password, so a completion would have something to
    // offer.
    Type("hasłowy ");
    Choose("ovraKeyboard", "yes");
    QString entered;
    Notices::Instance()->AskText({.title = "Hasło",
                                  .placeholder = "Wpisz hasło",
                                  .onAccept = [&](const QString& text) { entered = text; },
                                  .isPassword = true});
    // The dialog's own keyboard comes up without a tap on its field, and takes the place of the free one.
    screen.Settle();
    Type("hasło");

    // No completion, no password in plain letters, and no button that would read it aloud.
    EXPECT_FALSE(screen.Shows("hasłowy") || screen.Texts().contains("hasło") || screen.Find("Czytaj"));
    screen.Tap("Gotowe");
    screen.Tap("OK");
    EXPECT_EQ(entered, "hasło");
    // The list still holds just the word typed before the dialog.
    EXPECT_EQ(nrbf::Decode<QStringList>(ReadFile(wordFile)), QStringList{"hasłowy"});
}

TEST_F(KeyboardTest, ATextDialogOpensTheAppKeyboardAtOnceWhateverTheAccessMethod) {
    Choose("ovraKeyboard", "yes");
    for (const char* method : {"touch", "pointerCtrl", "switchCtrl", "eyesCtrl"}) {
        SCOPED_TRACE(method);
        Choose("virtualMouse", method);
        StepFrames();
        QString entered;
        Notices::Instance()->AskText(
            {.title = "Nazwa", .placeholder = "Wpisz nazwę", .onAccept = [&](const QString& text) { entered = text; }});
        screen.Settle();
        // Type uses the current keyboard without a check, so a missing one has to end the test
        // here.
        ASSERT_NE(MyKeyboard::CurrentKeyboard(), nullptr);
        Type("ala");
        screen.Tap("Gotowe");
        screen.Tap("OK");
        EXPECT_EQ(entered, "ala");
    }
}

// Only touch can reach the device's own keyboard, so only touch follows the setting.
TEST_F(KeyboardTest, TextFieldsOpenTheAppKeyboardUnderEveryMethodButTouchWhateverTheSetting) {
    for (const auto& [method, setting, appKeyboard] : {std::tuple{"touch", "no", false},
                                                       {"touch", "yes", true},
                                                       {"pointerCtrl", "no", true},
                                                       {"switchCtrl", "no", true},
                                                       {"eyesCtrl", "no", true},
                                                       {"switchCtrl", "yes", true}}) {
        Choose("ovraKeyboard", setting);
        Choose("virtualMouse", method);
        StepFrames();
        EXPECT_EQ(AccessState::Instance()->UsesAppKeyboard(), appKeyboard) << method << ' ' << setting;
    }
}

TEST_F(KeyboardTest, ALongPressOffersAccentsAndShiftStaysOn) {
    const KeyboardOvra& keyboard = Open();
    // Presses for 2.1 seconds, long enough to bring up the accents of z. The position is looked up
    // at each call, after the screen has settled. A failed assertion in here leaves only the
    // lambda, not the test.
    const auto holdZ = [&] {
        ASSERT_TRUE(screen.WaitFor("z"));
        screen.Settle();
        const QPoint key = screen.Find("z")->Rectangle().center().toPoint();
        QTest::mousePress(&window, Qt::LeftButton, {}, key);
        StepFor(Seconds{2.1});
        QTest::mouseRelease(&window, Qt::LeftButton, {}, key);
    };
    // A key without more letters held as long types nothing.
    ASSERT_TRUE(screen.WaitFor("x"));
    screen.Settle();
    const QPoint x = screen.Find("x")->Rectangle().center().toPoint();
    QTest::mousePress(&window, Qt::LeftButton, {}, x);
    StepFor(Seconds{2.1});
    QTest::mouseRelease(&window, Qt::LeftButton, {}, x);
    StepFrames();
    EXPECT_EQ(keyboard.Text(), "");
    holdZ();
    screen.Screenshot("keyboard");
    screen.Tap("ź");
    // The accents are up again when the read button is tapped: it reads "ź", and the accents have
    // to close without typing anything.
    holdZ();
    screen.Tap("Czytaj");
    EXPECT_EQ(screen.Find("ź"), nullptr);
    holdZ();
    // Shift is tapped once, and A, Ł and Ó all come out as capitals, so it outlasts typed letters,
    // alt and the trip to the digits. Alt is not tapped again before Ó either, so ABC returns to
    // the layout that was left.
    for (const char* name : {"Wielkie litery", "A", "alt", "Ł", "?123", "7", "ABC", "Ó", "Czytaj"}) {
        screen.Tap(name);
    }

    EXPECT_EQ(keyboard.Text(), "źAŁ7Ó");
    // One reading for each of the two taps on the read button.
    EXPECT_THAT(sounds.read, ElementsAre("ź", "źAŁ7Ó"));
    screen.Press(Qt::Key_Escape);
    EXPECT_EQ(MyKeyboard::CurrentKeyboard(), nullptr);
}

}  // namespace
}  // namespace ovra::test
