/*
 * Takes the cloud panel through its whole use against a real service: uploading tables and
 * symbols, sharing, accepting, downloading, deleting, and keeping a list of friends. The panel
 * shows the device's own resources beside those in the cloud, and most steps end in a question or
 * a message that Confirm and Acknowledge answer. Because the cloud list is loaded anew after a
 * change, a test waits for it before touching a tile again. Other tests take away the service, the
 * disk space or the cloud space, and the last ones check search and layout.
 */
#include <QFile>

#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "data/packages/Packages.h"
#include "platform/Profile.h"
#include "settings/language/Lang.h"
#include "support/platform/FullDisk.h"
#include "ui/dialogs/LoadBar.h"
#include "web/cloud/CloudBench.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CloudPanel : public CloudBench {
protected:
    /// Puts the device's table in the cloud from its tile.
    void Upload(const QString& title) {
        screen.Tap(title);
        Confirm("Chcesz umieścić zasób w chmurze?");
        // The list may still count as built from before the upload, so the title has to be in it
        // as well. For the same reason the title must not be in the cloud yet, or the wait would
        // end at once.
        ASSERT_TRUE(StepUntil([&] { return Panel().IsCloudBuilt() && Titles(Panel().CloudTiles()).contains(title); }));
        screen.Settle();
    }

    /// Opens the action list of a cloud tile and chooses one.
    void Choose(const QString& tile, const QString& action) {
        const auto tiles = Panel().CloudTiles();
        const qsizetype index = Titles(tiles).indexOf(tile);
        ASSERT_GE(index, 0) << tile.toStdString();
        // The tile is clicked directly, because the device's own list can show the same title and
        // a tap by text might hit that one.
        QMetaObject::invokeMethod(tiles[index], "OnClick");
        screen.Settle();
        ASSERT_TRUE(screen.Shows("Wybierz akcję"));
        screen.Tap(action);
        screen.Settle();
    }
};

// Follows one table through two accounts on one device. Ala uploads and shares it, Bob accepts,
// downloads and drops it, and Ala deletes the original. Every stage needs the one before, so the
// order is fixed.
TEST_F(CloudPanel, ATableGoesUpIsSharedAcceptedAndDownloadedByAFriendAndEachListLetsItGo) {
    AddTable("Zakupy", {"Poproszę chleb", "Ile to kosztuje?"});
    OpenCloud();
    EXPECT_TRUE(screen.Shows("Klucz"));
    EXPECT_TRUE(screen.Shows(ala.friendKey));
    // In the device's number format, which the tests set to C: a point, where Polish would write a comma.
    EXPECT_TRUE(screen.Shows("Wykorzystano 0% (0B) z 10.00MB. 0B - zasoby, 0B - wiadomości."));
    EXPECT_THAT(Titles(Panel().LocalTiles()), testing::Contains("Zakupy"));
    EXPECT_THAT(Panel().CloudTiles(), IsEmpty());

    Upload("Zakupy");
    // The package is only a step on the way to the service and must be gone once the upload is
    // done.
    EXPECT_FALSE(QFile::exists(Profile::DataPath("tempCommunicationTable.gzip")));
    EXPECT_FALSE(LoadBar::IsActive());
    // The value grows with what is stored: it is above zero after the upload and back at 0 once
    // the table is deleted at the end.
    EXPECT_GT(Panel().freeSpace, 0);
    screen.Screenshot("cloud-panel");

    Choose("Zakupy", "Udostępnij");
    ASSERT_TRUE(StepUntil([] { return !Panel().Contacts().isEmpty(); }));
    screen.Settle();
    EXPECT_EQ(Titles(Panel().Contacts()), QStringList{"Bob"}) << "the own account has no tile";
    // Sharing with nobody chosen is refused, and the list stays open so that Bob can be picked
    // next.
    screen.Tap("Udostępnij");
    Acknowledge("Wybierz najpierw kontakty, którym udostępnisz zasoby.");
    screen.Tap("Bob");
    EXPECT_EQ(Panel().activeContacts.size(), 1);
    screen.Screenshot("cloud-friends");
    screen.Tap("Udostępnij");
    Acknowledge("Udostępniono element.");
    // A successful share closes the list and forgets the choice, so the next share starts with
    // nobody selected.
    EXPECT_FALSE(Panel().FriendsShown());
    EXPECT_THAT(Panel().activeContacts, IsEmpty());

    Become(bob);
    Reload();
    ASSERT_THAT(Titles(Panel().CloudTiles()), ElementsAre("Zakupy")) << "an offer";
    screen.Tap("Odrzuć: Zakupy");
    // Answering no to the refusal must leave the offer in place, since the next step accepts it.
    screen.Tap("Nie");
    screen.Tap("Akceptuj: Zakupy");
    Confirm("Zaakceptować udostępniany zasób?");
    // The list was already built as an offer; space counted for Bob shows that the reload after
    // the acceptance has arrived.
    ASSERT_TRUE(StepUntil([] { return Panel().IsCloudBuilt() && Panel().tempSpace > 0; }));
    screen.Settle();

    // The device still holds the table Ala made under the same name, so only the count can show
    // that the download added one.
    const qsizetype tables = TableNames().size();
    Choose("Zakupy", "Pobierz");
    Confirm("Czy na pewno chcesz pobrać element z serwera?");
    Confirm("Pobrać tablicę komunikacyjną z serwera?");
    Acknowledge("Dodano nowy element.");
    EXPECT_EQ(TableNames().size(), tables + 1);
    EXPECT_FALSE(QFile::exists(Profile::DataPath("tempTableDownload.gzip")));
    // The list is loaded again after the download, and Choose needs the tiles of the finished
    // list.
    ASSERT_TRUE(StepUntil([] { return Panel().IsCloudBuilt(); }));

    Choose("Zakupy", "Usuń");
    // Bob is asked about his list and Ala, further down, about the server: he only gives up his
    // share, and her item is still there afterwards.
    Confirm("Czy na pewno chcesz usunąć element z listy?");
    Acknowledge("Usunięto element.");
    ASSERT_TRUE(StepUntil([] { return Panel().IsCloudBuilt(); }));
    EXPECT_THAT(Panel().CloudTiles(), IsEmpty());

    Become(ala);
    Reload();
    Choose("Zakupy", "Usuń");
    Confirm("Czy na pewno chcesz usunąć element z serwera?");
    Acknowledge("Usunięto element.");
    ASSERT_TRUE(StepUntil([] { return Panel().IsCloudBuilt(); }));
    EXPECT_THAT(Panel().CloudTiles(), IsEmpty());
    EXPECT_EQ(Panel().freeSpace, 0);
}

TEST_F(CloudPanel, AnOwnSymbolGoesUpInThreePartsAndComesBackAsANewSymbolWithItsPicture) {
    const int cat = AddOwnSymbol("Kot");
    GivePicture(cat);
    AddOwnSymbol("Bez obrazka");
    // A symbol without a picture is added as well, to see that the panel leaves it out.
    OpenCloud();
    EXPECT_FALSE(Titles(Panel().LocalTiles()).contains("Bez obrazka")) << "only symbols with a picture";

    Upload("Kot");
    // Counted after the upload and before the download, so the growth by one comes from the
    // download alone.
    const qsizetype symbols = Data::GetCustomData().customPictograms.Size();
    Choose("Kot", "Pobierz");
    Confirm("Pobrać piktogram z serwera?");
    Acknowledge("Dodano nowy element.");
    ASSERT_TRUE(StepUntil([&] { return Data::GetCustomData().customPictograms.Size() == symbols + 1; }));
    int added = 0;
    for (const auto& [id, symbol] : Data::GetCustomData().customPictograms) {
        // The original has the same name, so the downloaded copy is told apart by its id.
        if (id != cat && symbol->GetName() == "Kot") {
            added = id;
        }
    }
    ASSERT_NE(added, 0);
    // The symbol is stored before its picture is ready, so the picture is awaited separately.
    EXPECT_TRUE(StepUntil([&] { return ImageUtility::HasPicture(Symbol(added).GetImage()); }));
}

TEST_F(CloudPanel, AFriendIsAddedByKeyAndDeletedAndAWrongOrOwnKeyIsRefused) {
    OpenCloud();
    screen.Tap("Przyjaciele");
    ASSERT_TRUE(StepUntil([] { return !Panel().ContactsLoading(); }));
    EXPECT_EQ(Titles(Panel().Contacts()), QStringList{"Bob"});
    EXPECT_FALSE(Panel().ShareShown());

    const struct {
        QString key;
        QString message;
    } refused[] = {{"00000000", "Brak użytkownika z podanym kluczem."}, {ala.friendKey, "To jest Twój własny klucz."}};
    for (const auto& [key, message] : refused) {
        screen.Tap("Dodaj przyjaciela");
        Answer(key);
        ASSERT_TRUE(StepUntil([&] { return screen.Shows(message); })) << message.toStdString();
        EXPECT_TRUE(screen.Shows("Błąd bazy"));
        screen.Tap("OK");
    }

    screen.Tap("Dodaj przyjaciela");
    // A key is accepted in lower case and with spaces around it, as it may come from typing or
    // pasting.
    Answer(" " + ewa.friendKey.toLower() + " ");
    ASSERT_TRUE(StepUntil([] { return Titles(Panel().Contacts()) == QStringList{"Bob", "Ewa"}; }));
    EXPECT_TRUE(screen.Shows("Dodano przyjaciela: Ewa"));

    screen.Tap("Usuń: Bob");
    Confirm("Usunąć kontakt?");
    Acknowledge("Usunięto przyjaciela");
    ASSERT_TRUE(StepUntil([] { return Titles(Panel().Contacts()) == QStringList{"Ewa"}; }));

    screen.Tap("Zamknij");
    EXPECT_FALSE(Panel().FriendsShown());
    EXPECT_THAT(Panel().Contacts(), IsEmpty());
}

TEST_F(CloudPanel, WithoutTheServiceAFriendIsNeitherAddedNorDeletedAndTheUserIsToldInPlainWords) {
    OpenCloud();
    screen.Tap("Przyjaciele");
    ASSERT_TRUE(StepUntil([] { return !Panel().ContactsLoading(); }));
    // The friends have been loaded by now, so adding and deleting are the only requests that fail.
    service.reset();

    screen.Tap("Dodaj przyjaciela");
    Answer(ewa.friendKey);
    Acknowledge("Nie udało się dodać przyjaciela. Sprawdź połączenie i spróbuj ponownie.");
    screen.Tap("Usuń: Bob");
    Confirm("Usunąć kontakt?");
    Acknowledge("Nie udało się usunąć przyjaciela. Sprawdź połączenie i spróbuj ponownie.");
    // A deletion that the service did not confirm leaves the contact in the list.
    EXPECT_EQ(Titles(Panel().Contacts()), QStringList{"Bob"});
}

TEST_F(CloudPanel, AFriendsPictureIsFetchedOnceAndShown) {
    QImage face(8, 8, QImage::Format_RGB32);
    face.fill(Qt::red);
    const QString png = serviceFolder.filePath("face.png");
    ASSERT_TRUE(face.save(png));
    // The picture is set before the list is opened, because the contact's record brings the name
    // of the picture file.
    service->SetAvatar(bob.id, png);

    OpenCloud();
    screen.Tap("Przyjaciele");
    // The tiles appear before their pictures, so both are awaited; the first check also guards the
    // access to tile 0.
    ASSERT_TRUE(
        StepUntil([] { return !Panel().ContactTiles().isEmpty() && !Panel().ContactTiles()[0]->Avatar().isNull(); }));
    const QString name = AsText(Member(Panel().ContactTiles()[0]->Record(), "avatar")).value_or(QString());
    // The picture is stored on the device under the file name given in the record.
    const QString path = Profile::DataPath("Messanger/Contacts/" + name);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(Panel().ContactTiles()[0]->Avatar().pixelColor(4, 4), QColor(Qt::red));

    // A file that is there is not fetched again: the service no longer has it, yet the picture shows.
    ASSERT_TRUE(QFile::remove(path));
    WriteFile(path, ReadFile(png));
    service->SetAvatar(bob.id, png);
    screen.Tap("Zamknij");
    screen.Tap("Przyjaciele");
    ASSERT_TRUE(
        StepUntil([] { return !Panel().ContactTiles().isEmpty() && !Panel().ContactTiles()[0]->Avatar().isNull(); }));
}

TEST_F(CloudPanel, AFailedExportSaysSoAndLeavesNothingBehind) {
    AddTable("Zakupy", {"Poproszę chleb"});
    // A folder where the package should go, so that it cannot be written.
    QDir().mkpath(Profile::DataPath("tempCommunicationTable.gzip/x"));
    OpenCloud();
    screen.Tap("Zakupy");
    Confirm("Chcesz umieścić zasób w chmurze?");
    Acknowledge("Nie wysłano tablicy.");
    // The loader has to go after a failure too, or it would stay in front of the panel.
    EXPECT_FALSE(LoadBar::IsActive());
    EXPECT_THAT(Panel().CloudTiles(), IsEmpty());
}

TEST_F(CloudPanel, APackageThatAFullDiskCannotTakeIsToldWithTheReason) {
    AddTable("Zakupy", {"Poproszę chleb"});
    const ViewPtr board = Data::GetView(Data::GetViewsIDs().value(0));
    // The name of this board is used as a tile title below, so the test stops here if the sample
    // has none.
    ASSERT_TRUE(board);
    OpenCloud();
    // A table and a board are exported along separate paths, each with its own temporary file and
    // failure text, so both are tried.
    for (const auto& [tile, failure] : {std::pair<QString, QString>{"Zakupy", "Nie wysłano tablicy."},
                                        {board->GetName(), "Nie wysłano struktury."}}) {
        SCOPED_TRACE(tile.toStdString());
        screen.Tap(tile);
        {
            // The disk is full only inside this block. Waiting for the loader to go keeps it full
            // until the export has ended, and the message is then closed on a working disk.
            const FullDisk full;
            Confirm("Chcesz umieścić zasób w chmurze?");
            ASSERT_TRUE(StepUntil([] { return !LoadBar::IsActive(); }));
        }
        Acknowledge(failure + "\nNa dysku brakuje miejsca.");
    }
    // What was written before the space ran out must not stay behind, as it would take up room on
    // the full disk.
    EXPECT_FALSE(QFile::exists(Profile::DataPath("tempCommunicationTable.gzip")));
    EXPECT_FALSE(QFile::exists(Profile::DataPath("tempBook.gzip")));
    EXPECT_THAT(Panel().CloudTiles(), IsEmpty());
}

TEST_F(CloudPanel, WithoutTheServiceTheStatusFailsTheLoaderGoesAndTheCloudListSaysWhy) {
    service.reset();
    // OpenCloud cannot be used here, because it waits for a cloud list that never gets built.
    Home().Enable();
    screen.Tap("Społeczność");
    Acknowledge("Nie udało się pobrać statusu chmury.");
    EXPECT_FALSE(Panel().IsLoading());
    EXPECT_FALSE(Panel().IsCloudBuilt());
    EXPECT_FALSE(LoadBar::IsActive());
    EXPECT_TRUE(screen.Shows("Nie udało się pobrać zasobów."));
}

TEST_F(CloudPanel, AnAccountOverItsSpaceSeesEveryItemUnavailableAndCanStillDelete) {
    AddTable("Zakupy", {"Poproszę chleb", "Ile to kosztuje?"});
    AddTable("Szkoła", {"Mam pytanie"});
    OpenCloud();
    Upload("Zakupy");
    Upload("Szkoła");

    // The same service with a smaller space than the account already holds.
    service.reset();
    // The state folder is the same, so the accounts and both uploads come back; only the limit is
    // new.
    service.emplace(service::ServiceOptions{.stateFolder = serviceFolder.path(),
                                            .vocabularyFolder = service::Service::ShippedVocabulary(),
                                            .apiKey = "key",
                                            .maxSpace = 100});
    // The old scene was built with the address of the old service, so it is dropped and built
    // again.
    scene.reset();
    Restart();
    OpenCloud();
    // The mark is part of the title, so the calls to Choose below have to name the tile with it.
    EXPECT_THAT(Titles(Panel().CloudTiles()), ElementsAre("Zakupy (niedostępne)", "Szkoła (niedostępne)"));

    for (const QString action : {"Pobierz", "Udostępnij"}) {
        Choose("Zakupy (niedostępne)", action);
        Acknowledge(
            "Element przekracza wielkość dostępnego miejsca w chmurze. Usuń niepotrzebne rzeczy lub "
            "zwiększ rozmiar chmury.");
        EXPECT_FALSE(Panel().FriendsShown());
    }
    // Deleting stays allowed, since it is the way back under the limit.
    Choose("Zakupy (niedostępne)", "Usuń");
    Confirm("Czy na pewno chcesz usunąć element z serwera?");
    Acknowledge("Usunięto element.");
    ASSERT_TRUE(StepUntil([] { return Panel().IsCloudBuilt(); }));
    // What remains still does not fit into 100, so the other table keeps its mark.
    EXPECT_THAT(Titles(Panel().CloudTiles()), ElementsAre("Szkoła (niedostępne)"));
}

TEST_F(CloudPanel, SearchKeepsTheLetterCaseAndTheGridGivesEachTileAQuarter) {
    AddTable("Zakupy", {"Poproszę chleb"});
    AddTable("SZKOŁA", {"Mam pytanie"});
    OpenCloud();
    // The sample's own resources are in the list too, so the full count is noted rather than
    // assumed.
    const qsizetype all = Panel().LocalTiles().size();
    Panel().SetSearchText("Zak");
    EXPECT_THAT(Titles(Panel().LocalTiles()), ElementsAre("Zakupy"));
    // The table is named SZKOŁA, so the same word in small letters finds nothing.
    Panel().SetSearchText("szkoła");
    EXPECT_THAT(Panel().LocalTiles(), IsEmpty());
    Panel().SetSearchText("");
    EXPECT_EQ(Panel().LocalTiles().size(), all);

    screen.Tap("Siatka");
    EXPECT_FALSE(Panel().DisplayAsList());
    screen.Settle();
    screen.Screenshot("cloud-grid");
    const Selectable* tile = screen.Find("Zakupy");
    const Selectable* other = screen.Find("SZKOŁA");
    ASSERT_TRUE(tile && other);
    // The two tables were added one after the other and stand side by side, so their left edges
    // lie one tile width apart; up to 16 is allowed for the gap.
    EXPECT_NEAR(other->Rectangle().left() - tile->Rectangle().left(), tile->Rectangle().width(), 16);
    screen.Tap("Lista");
    EXPECT_TRUE(Panel().DisplayAsList());

    Lang::SetLanguage("English");
    // The texts are English from here on, so the panel is worked through its methods and not by
    // its Polish labels.
    Panel().EnableFriends(false);
    ASSERT_TRUE(StepUntil([] { return !Panel().ContactsLoading(); }));
    for (const QSize size : {QSize(1280, 800), QSize(800, 480)}) {
        screen.Resize(size);
        screen.Screenshot(QString("cloud-friends-en-%1").arg(size.width()));
    }
    Panel().DisableFriends();
    screen.Settle();
    screen.Screenshot("cloud-en-800");
}

// Square tiles get smaller when the scroll buttons take their room, so that the grid might fit without them: the
// buttons must not come and go for ever at such a size, nor while rows are laid out anew for a new width.
TEST_F(CloudPanel, TheGridsScrollButtonsSettleAtEverySize) {
    for (int table = 0; table < 9; ++table) {
        AddTable(QString("Tabela %1").arg(table), {"Tak"});
    }
    OpenCloud();
    for (const QString display : {"Siatka", "Lista"}) {
        screen.Tap(display);
        // Goes through 81 widths in steps of 8, and the height changes along: 640 gives 800, 648
        // gives 792, 696 gives 744, and 704 gives 800 again.
        for (int width = 640; width <= 1280; width += 8) {
            screen.Resize(QSize(width, 800 - (width % 64)));
            // This call is the check itself: the layout has to come to rest at each size, in the
            // grid and in the list.
            screen.Settle();
        }
    }
}

}  // namespace
}  // namespace ovra::test
