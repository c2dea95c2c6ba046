#include "settings/Settings.h"
#include "settings/language/Lang.h"
#include "support/journeys/Journey.h"
#include "ui/settings/View_Settings.h"

namespace ovra::test {
namespace {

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

}  // namespace
}  // namespace ovra::test
