#include "framework/files/JsonRecords.h"
#include "settings/Settings.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"
#include "support/journeys/Journey.h"
#include "support/platform/ProjectFiles.h"
#include "ui/settings/View_Settings.h"

namespace ovra::test {
namespace {

/// A line for each setting and each category of a settings file, so that a difference shows where it lies.
QStringList RecordsOf(const QByteArray& file) {
    QStringList lines;
    const Json json = ParseJson(file).value();
    for (const auto& [key, table] : json.items()) {
        for (const Json& record : Elements(table)) {
            lines.append(QString::fromStdString(key) + ' ' + WriteJson(record));
        }
    }
    return lines;
}

class SettingsJourney : public Journey {
protected:
    void Answer(const QString& text) {
        Screen().Type(text);
        Tap("OK");
    }
};

TEST_F(SettingsJourney, TheLanguageAndTheLockSurviveARestart) {
    LaunchAtHome();
    const std::pair<QString, QString> languages[] = {
        {"English", "Save"},  {"Deutsch", "Speichern"}, {"Français", "Enregistrer"}, {"Македонски", "Зачувај"},
        {"Polski", "Zapisz"}, {"Čeština", "Uložit"},    {"Português", "Guardar"},    {"Українська", "Зберегти"}};
    for (const auto& [language, save] : languages) {
        Tap("Ustawienia");
        Screen().Tap(language);
        Screen().Tap(save);
    }

    Tap("Ustawienia");
    Tap("Opiekun");
    Tap("Blokada hasłem");
    Tap("Wpisz hasło");
    Answer("hasło");
    Answer("hasło");
    Tap("OK");
    Screen().Screenshot("settings-lock");
    Tap("Zapisz");

    LaunchAtHome();
    EXPECT_EQ(Lang::GetCurrentLanguage(), "Ukrainian");
    Screen().Tap("Налаштування");
    Answer("haslo");
    Tap("OK");
    EXPECT_FALSE(View_Settings::Instance()->IsActive());
    Screen().Tap("Налаштування");
    Answer("hasło");
    EXPECT_TRUE(View_Settings::Instance()->IsActive());
}

TEST_F(SettingsJourney, DecliningTakesBackTheAccessMethodAndTheLanguage) {
    LaunchAtHome();
    const auto voice = Settings::CheckVariant("voices");
    Tap("Ustawienia");
    Tap("Głos i dźwięk");
    Screen().Screenshot("settings-voice");
    Tap("Ogólne");
    Screen().Tap("English");
    Tap("Sterowanie");
    Tap("Wskaźnik");
    EXPECT_TRUE(Screen().Shows(Lang::Get("mouseSelectTime")));
    Screen().Screenshot("settings-pointer");
    Tap("Anuluj");

    EXPECT_EQ(Settings::CheckVariant("virtualMouse"), "touch");
    EXPECT_EQ(Lang::GetCurrentLanguage(), "Polish");
    EXPECT_EQ(Settings::CheckVariant("voices"), voice);
}

// A carer can take any module off the home menu, and bring it back.
TEST_F(SettingsJourney, EveryModuleCanBeTakenOffTheHomeMenu) {
    const std::pair<QString, QString> switches[] = {
        {"Wyświetlaj bazę piktogramów w menu", "Biblioteka symboli"},
        {"Wyświetlaj książkę komunikacyjną w menu", "Książka komunikacyjna"},
        {"Wyświetlaj paszport w menu", "Paszport"},
        {"Wyświetlaj zasoby w menu", "Społeczność"},
        {"Wyświetlaj gry w menu", "Gry"},
        {"Wyświetlaj zadania w menu", "Zadania"}};
    LaunchAtHome();
    const auto flipAll = [&] {
        Tap("Ustawienia");
        Tap("Opiekun");
        for (const auto& [setting, module] : switches) {
            Tap(setting);
        }
        Tap("Zapisz");
    };
    flipAll();
    for (const auto& [setting, module] : switches) {
        EXPECT_EQ(Screen().Find(TextTranslationModule::GetWord(module)), nullptr) << module.toStdString();
    }
    flipAll();
    for (const auto& [setting, module] : switches) {
        EXPECT_NE(Screen().Find(TextTranslationModule::GetWord(module)), nullptr) << module.toStdString();
    }
}

// The order in which the layers register their settings decides their places in the file and on the panel. A start
// with a stored file moves some of them, and the places hold from then on.
TEST_F(SettingsJourney, EveryLayerRegistersItsSettingsInTheirPlaces) {
    for (const QString start : {"first-start", "next-start"}) {
        LaunchAtHome();
        EXPECT_EQ(RecordsOf(ReadFile(Settings::SettingsPath())),
                  RecordsOf(ReadFile(SourcePath("tests/journeys/expected/settings-" + start + ".json"))))
            << start.toStdString();
    }
}

// The scanning frame keeps its width and its colour over a restart.
TEST_F(SettingsJourney, TheScanningFrameKeepsItsWidthAndColourOverARestart) {
    LaunchAtHome();
    Settings::Get<VariantsObj>("switch_width")->Set(2);
    Settings::Get<VariantsObj>("switch_color")->Set(1);
    Settings::Instance()->SaveSelf();

    LaunchAtHome();
    EXPECT_EQ(Settings::CheckVariant("switch_width"), "broad");
    EXPECT_EQ(Settings::CheckVariant("switch_color"), "green");
}

}  // namespace
}  // namespace ovra::test
