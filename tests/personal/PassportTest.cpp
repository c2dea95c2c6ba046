/*
 * Tests the passport page, with its description, two strips of symbols, name and photo, against
 * its stored file, the spoken texts and the requests sent to a scripted server. SetUp gives the
 * user an id and a name and opens the page; Reopen restarts the app to show what was really
 * stored. Choose answers a faked picker in place of the user, while Sent and Field pick requests
 * and their form values out of what the server received.
 */
#include <QDir>

#include "framework/net/ServerManager.h"
#include "personal/passport/View_Passport.h"
#include "service/Multipart.h"
#include "settings/Settings.h"
#include "settings/UserConfig.h"
#include "support/communication/BoardBench.h"
#include "support/communication/SentenceBench.h"
#include "support/data/SampleDatabase.h"
#include "support/framework/ScriptedServer.h"

namespace ovra::test {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;

class PassportTest : public SentenceBench {
protected:
    void Build(Scene& built) override {
        built.Add<ServerManager>(ServiceAccess{server.Url(), "key"});
        SentenceBench::Build(built);
        passport = &built.Add<View_Passport>();
    }

    void SetUp() override {
        // Set before the bench starts, so that a request made during the start already gets a
        // successful answer.
        server.otherwise = {.body = R"({"Code":100,"Message":"OK","Data":null})"};
        SentenceBench::SetUp();
        UserConfig::Instance()->USER_ID = 7;
        UserConfig::Instance()->USER_NAME = "Ola";
        // Overrides a stored name, so the greeting starts from "Ola" whatever the setting held
        // before.
        Settings::Add(InputFieldObj("name", "Ola", InputFieldObj::InputFieldType::Name),
                      {.category = "hidden", .overrideIfExist = true});
        passport->Enable();
        screen.Settle();
    }

    void Reopen() {
        passport->Disable();
        Restart();
        // The id is set again after the restart and before the page opens, as in SetUp.
        UserConfig::Instance()->USER_ID = 7;
        passport->Enable();
        screen.Settle();
    }

    /// Opens the picker for a strip and answers it.
    void Choose(bool likes, const std::optional<QList<int>>& ids) {
        screen.Tap(likes ? "Wybierz, co lubię" : "Wybierz, czego nie lubię");
        ASSERT_TRUE(pickers.symbols.callback);
        // The callback is taken out as it is called. If a later tap opened no picker, the check
        // above would fail and not run an old callback again. That check ends just this helper, so
        // the calling test goes on.
        std::exchange(pickers.symbols.callback, {})(ids);
        screen.Settle();
    }

    [[nodiscard]] QList<ScriptedServer::Request> Sent(const QString& method) const {
        return server.RequestsTo("method=" + method);
    }

    // Gives the first value of that name. A missing field reads as an empty string, just like one
    // that was sent empty.
    [[nodiscard]] static QString Field(const ScriptedServer::Request& request, const QString& name) {
        for (const auto& [key, value] : request.form) {
            if (key == name) {
                return value;
            }
        }
        return {};
    }

    ScriptedServer server;
    FakePickers pickers;
    View_Passport* passport = nullptr;
};

TEST_F(PassportTest, TheDescriptionAndBothStripsAreKeptInTheirFile) {
    passport->setProperty("description", "Mam 7 lat & lubię \"koty\"");
    Choose(true, QList<int>{kYou, kI});
    Choose(false, QList<int>{kNo});
    // A cancelled picker (nullopt) and one accepted with nothing chosen (an empty list, next line)
    // both leave the strip as it was.
    Choose(false, std::nullopt);
    Choose(true, QList<int>{});
    // From the last opening: the picker was handed the current strip, in its order, and not the
    // file's or an empty one.
    EXPECT_THAT(pickers.symbols.alreadyChoosen, ElementsAre(kYou, kI));
    EXPECT_TRUE(pickers.symbols.multiselect);
    EXPECT_TRUE(passport->IsActive());
    screen.Screenshot("passport");
    Reopen();

    // The exact text pins the format: quotes are escaped, while the ampersand and the Polish
    // letters stay as they are, and the ids keep the order of choosing.
    EXPECT_EQ(
        ReadFile(View_Passport::PassportPath()),
        R"({"description":"Mam 7 lat & lubię \"koty\"","pictogramsLike":[1072,1071],"pictogramsNotLike":[1074]})");
    EXPECT_EQ(passport->Content(), (passport::Content{"Mam 7 lat & lubię \"koty\"", {kYou, kI}, {kNo}}));
    // The remove button of a symbol shows that the strip is filled on the screen too, not just in
    // the content.
    EXPECT_TRUE(screen.WaitFor("Usuń: ty"));
}

TEST_F(PassportTest, AFileThatIsNoPassportIsSetAsideAndMissingKeysKeepTheirDefaults) {
    struct Case {
        QByteArray stored;
        passport::Content shown;
        bool setAside;
    };
    // An empty file and "null" count as an empty passport, a null list as an empty one, and the
    // unknown id 9999 is dropped. Broken JSON, an array at the top, or a value of the wrong type
    // makes the whole file unusable: defaults are shown and the file is kept under another name.
    for (const auto& [stored, shown, setAside] : {
             Case{"", {}, false},
             Case{"null", {}, false},
             Case{R"({"pictogramsLike":[1071,9999]})", {"", {kI}, {}}, false},
             Case{R"({"description":"ja","pictogramsNotLike":null})", {"ja", {}, {}}, false},
             Case{"{\"description\":", {}, true},
             Case{"[1071]", {}, true},
             Case{R"({"description":5})", {}, true},
             Case{R"({"pictogramsLike":"1071"})", {}, true},
         }) {
        passport->Disable();
        // Clears copies set aside by earlier cases, which would spoil the count below.
        QDir(Profile::DataPath("Passport")).removeRecursively();
        WriteFile(View_Passport::PassportPath(), stored);
        passport->Enable();
        EXPECT_EQ(passport->Content(), shown) << stored.toStdString();
        passport->Disable();
        const QStringList kept = QDir(Profile::DataPath("Passport")).entryList(QDir::Files);
        // Two files mean the passport and the one set aside; otherwise there is just the passport.
        EXPECT_EQ(kept.size(), setAside ? 2 : 1) << stored.toStdString() << " " << kept.join(' ').toStdString();
        for (const QString& name : kept) {
            if (name != "passport.ovra") {
                // The copy must hold the user's bytes unchanged, so nothing is lost by starting
                // afresh.
                EXPECT_EQ(ReadFile(Profile::DataPath("Passport/" + name)), stored);
            }
        }
    }
}

TEST_F(PassportTest, EachPartIsReadAloudAndAnEmptyStripSaysSo) {
    screen.Tap("Czytaj: Lubię");
    EXPECT_TRUE(screen.Shows("Brak tekstu do przeczytania."));
    EXPECT_THAT(Spoken(), IsEmpty());

    Choose(true, QList<int>{kI, kYou});
    passport->setProperty("description", "Mówię obrazkami.");
    screen.Tap("Czytaj: Lubię");
    screen.Tap("Czytaj opis");
    screen.Tap("Czytaj powitanie");
    // A strip is read as its heading followed by the names in the order of the strip.
    EXPECT_THAT(Spoken(), ElementsAre("Lubię ja ty", "Mówię obrazkami.", "Witaj, nazywam się Ola"));

    screen.Tap("Usuń: ja");
    screen.Tap("Tak");
    screen.Tap("Usuń: ty");
    screen.Tap("Tak");
    // Read while the page is still open: each removal is written at once and does not wait for the
    // page to close.
    EXPECT_EQ(ReadFile(View_Passport::PassportPath()),
              R"({"description":"Mówię obrazkami.","pictogramsLike":[],"pictogramsNotLike":[]})");
    screen.Tap("Czytaj: Lubię");
    // The emptied strip adds nothing to the three texts spoken before.
    EXPECT_EQ(Spoken().size(), 3);
}

TEST_F(PassportTest, ANewNameIsStoredShownEscapedAndSent) {
    screen.Tap("Zmień nazwę");
    // Accepting the dialog with the old name untouched must send nothing.
    screen.Press(Qt::Key_Return);
    EXPECT_THAT(Sent("ChangeName"), IsEmpty());

    screen.Tap("Zmień nazwę");
    // Selects the old name, so that the typed one replaces it and is not added to it.
    screen.Press(Qt::Key_A, Qt::ControlModifier);
    Answer("<i>Ala</i> & Co");
    ASSERT_TRUE(StepUntil([&] { return !Sent("ChangeName").isEmpty(); }));
    // The title is shown as markup, so the name is escaped for it: "<i>" becomes "&lt;i&gt;" and
    // "&" becomes "&amp;". Settings, user and server get the name as typed.
    EXPECT_EQ(passport->property("title").toString(), "Witaj, nazywam się &lt;i&gt;Ala&lt;/i&gt; &amp; Co")
        << "plain after a rename";
    EXPECT_EQ(UserConfig::Instance()->USER_NAME, "<i>Ala</i> & Co");
    EXPECT_EQ(Settings::Get<InputFieldObj>("name")->GetValue(), "<i>Ala</i> & Co");
    EXPECT_EQ(Field(Sent("ChangeName")[0], "id"), "7");
    EXPECT_EQ(Field(Sent("ChangeName")[0], "name"), "<i>Ala</i> & Co");
    EXPECT_EQ(Field(Sent("ChangeName")[0], "apikey"), "key");

    passport->Disable();
    passport->Enable();
    // Reopening builds the title anew, now with the name in bold; the tags around it are the
    // page's own, those in the name stay escaped.
    EXPECT_EQ(passport->property("title").toString(), "Witaj, nazywam się <b>&lt;i&gt;Ala&lt;/i&gt; &amp; Co</b>");
}

// Needs no page, as these are plain functions. It has a suite name of its own because GoogleTest
// does not let TEST and TEST_F share one.
TEST(PassportRules, APhotoIsStored200WideAndAtLeastOnePixelHigh) {
    struct Case {
        QSize source;
        std::optional<QSize> stored;
    };
    // The width is always 200 and the height follows: 100x50 is doubled to 200x100, 1000x3000
    // shrinks to a fifth. 10000x10 would give 0.2 and is raised to 1, 3x100000 would give over six
    // million and is cut to the limit. A source without width has no size at all.
    for (const auto& [source, stored] : {
             Case{{100, 50}, QSize(200, 100)},
             Case{{1000, 3000}, QSize(200, 600)},
             Case{{10000, 10}, QSize(200, 1)},
             Case{{3, 100000}, QSize(200, passport::kTallestAvatar)},
             Case{{0, 10}, std::nullopt},
         }) {
        EXPECT_EQ(passport::AvatarSize(source), stored) << source.width() << "x" << source.height();
    }
    QImage tall(2, 100, QImage::Format_RGB32);
    tall.fill(Qt::red);
    // In proportion 2x100 would become 200x10000, so the limit also holds for the scaled picture
    // itself.
    EXPECT_EQ(passport::ScaledAvatar(tall).size(), QSize(200, passport::kTallestAvatar));
    EXPECT_EQ(passport::ScaledAvatar(tall).pixelColor(100, 0), QColor(Qt::red));
}

TEST_F(PassportTest, APhotoFromTheGalleryReplacesTheOldOneOnlyOnceItIsWritten) {
    const QString picture = folder.filePath("photo.png");
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::darkGreen);
    wide.save(picture);

    system.chosen = {picture};
    screen.Tap("Dodaj zdjęcie");
    screen.Tap("Galeria");
    ASSERT_TRUE(StepUntil([&] { return !Sent("AddAvatar").isEmpty(); }));
    const QImage stored(View_Passport::AvatarPath());
    // 400x100 is halved to 200x50, both in the file and in the picture on the page.
    EXPECT_EQ(stored.size(), QSize(200, 50));
    EXPECT_EQ(passport->property("avatar").value<QImage>().size(), QSize(200, 50));
    const ScriptedServer::Request request = Sent("AddAvatar")[0];
    // The boundary is taken from the request's content type; without it the body cannot be split
    // into its parts.
    const auto boundary = service::FormBoundary(request.contentType.toUtf8());
    ASSERT_TRUE(boundary) << "bytes go as multipart, not as " << request.contentType.toStdString();
    const auto parts = service::ParseMultipart(request.body, *boundary);
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->size(), 3);
    EXPECT_EQ((*parts)[0].name, "id");
    EXPECT_EQ((*parts)[0].data, "7");
    EXPECT_EQ((*parts)[1].name, "photo");
    EXPECT_TRUE((*parts)[1].fileName) << "a file field";
    const QByteArray sent = (*parts)[1].data;
    // The server gets the very bytes of the stored file, not the picture that was chosen.
    EXPECT_EQ(sent, ReadFile(View_Passport::AvatarPath()));
    EXPECT_EQ((*parts)[2].name, "apikey");

    // An empty choice must neither touch the stored photo nor send a second request.
    system.chosen = {};
    screen.Tap("Dodaj zdjęcie");
    screen.Tap("Galeria");
    screen.Settle();
    EXPECT_EQ(ReadFile(View_Passport::AvatarPath()), sent);
    EXPECT_EQ(Sent("AddAvatar").size(), 1);

    Reopen();
    // Waited for, as the photo need not be there at the moment the page opens.
    EXPECT_TRUE(StepUntil([&] { return passport->property("hasAvatar").toBool(); }));
}

}  // namespace
}  // namespace ovra::test
