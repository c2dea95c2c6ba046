#include "settings/UserConfig.h"
#include "support/communication/SentenceBench.h"

namespace ovra::test {
namespace {

using namespace sample;
using testing::ElementsAre;

class FavouritesTest : public SentenceBench {
protected:
    static QList<UserConfig::Sentence>& Favourites() { return UserConfig::Instance()->favourites; }

    void ExpectMessage(const QString& button, const QString& message) const {
        screen.Tap(button);
        EXPECT_TRUE(screen.Shows(message)) << message.toStdString();
        screen.Press(Qt::Key_Escape);
    }
};

TEST_F(FavouritesTest, ASentenceIsKeptOnceAndWithoutItsTypedWords) {
    ShowBar();
    ExpectMessage("Ulubione", "Brak ulubionych.");
    Type("proszę");
    ExpectMessage("Dodaj do ulubionych", "Ostrzeżenie");
    Say({kI, kWant});
    ExpectMessage("Dodaj do ulubionych", "Dodano do ulubionych!");
    ExpectMessage("Dodaj do ulubionych", "już istnieje");

    Restart();
    EXPECT_THAT(Favourites(), ElementsAre(ElementsAre(kI, kWant)));
}

TEST_F(FavouritesTest, ARowIsReadDeletedOrAddedToTheSentence) {
    Favourites() = {{kYes}, {kI, -999, kDrink}, {kNo}};
    ShowBar();
    Say({kYes});
    screen.Tap("Ulubione");
    screen.Screenshot("favourites");
    screen.Tap("ja pić");
    EXPECT_THAT(Spoken(), ElementsAre(" ja pić"));

    screen.Tap("Usuń: nie");
    screen.Tap("Nie");
    screen.Tap("Usuń: tak");
    screen.Tap("Tak");
    EXPECT_EQ(screen.Find("Usuń: tak"), nullptr);

    screen.Tap("Edytuj: ja pić");
    EXPECT_EQ(Sentence().GetSentence(), " tak ja piję");
    EXPECT_NE(screen.Find("Czytaj"), nullptr) << "the list has closed";

    Restart();
    EXPECT_THAT(Favourites(), ElementsAre(ElementsAre(kI, -999, kDrink), ElementsAre(kNo)));
}

}  // namespace
}  // namespace ovra::test
