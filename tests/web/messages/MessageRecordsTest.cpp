/*
 * Checks how messages and conversations are read from the service's JSON, and the line and row
 * objects built on them. The parsing tests need no scene: they hand over JSON and look at what is
 * kept, emptied or left out. The avatar test needs one, with a picture already on disk and another
 * that has to be fetched.
 */
#include <QBuffer>

#include "framework/files/IO.h"
#include "platform/Profile.h"
#include "settings/UserConfig.h"
#include "web/WebBench.h"
#include "web/messages/MessangerClientTile.h"
#include "web/messages/UniversalMessage.h"

namespace ovra::test {
namespace {

// Numbers come as text. The second attachment has nothing but an id and cannot be read, so one of
// the two remains.
const char* const kMessage = R"({"id":"45","title":"Plan","content":"Idziemy?","date":"2026-02-03 15:00:00",
    "from_user":"Bartek","from_user_id":"9","sentenceFile":"files/messages/0a1b","resources":[
    {"files":[],"id":"7","name":"Tablica","description":"","icon":"","splash":"","type":"1","price":"0","hash":"h"},
    {"id":"8"}]})";

TEST(MessageRecord, TakesEveryFieldAndTheAttachmentsThatCanBeRead) {
    const auto message = MessageServer::FromJson(Json::parse(kMessage));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->id, 45);
    EXPECT_EQ(message->title, "Plan");
    EXPECT_EQ(message->content, "Idziemy?");
    EXPECT_EQ(message->date, "2026-02-03 15:00:00");
    EXPECT_EQ(message->from_user, "Bartek");
    EXPECT_TRUE(message->IsFrom(9));
    ASSERT_EQ(message->resources.size(), 1);
    EXPECT_EQ(message->resources[0].name, "Tablica");
}

TEST(MessageRecord, AttachmentsThatAreNoListAreNoneAndARecordWithoutAnIdIsNoRecord) {
    // An object, a string and a missing key stand where a list belongs. Each piece starts with its
    // own comma, so that it can be joined on after the id.
    for (const char* resources : {R"(,"resources":{})", R"(,"resources":"x")", ""}) {
        const auto message = MessageServer::FromJson(Json::parse(std::string(R"({"id":"1")") + resources + "}"));
        ASSERT_TRUE(message) << resources;
        EXPECT_TRUE(message->resources.isEmpty()) << resources;
    }
    // In turn: an id that is no number, no id at all, and two values that are not objects.
    for (const char* bad : {R"({"id":"x"})", R"({"title":"a"})", R"("45")", "[]"}) {
        EXPECT_FALSE(MessageServer::FromJson(Json::parse(bad))) << bad;
    }
}

TEST(MessageRecord, ASentencePictureWithoutAnExtensionIsFetchedAsStored) {
    EXPECT_EQ(WithStoredExtension("files/messages/0a1b"), "files/messages/0a1b.dat");
    EXPECT_EQ(WithStoredExtension("files/messages/0a1b.jpg"), "files/messages/0a1b.jpg");
    // Only a dot in the last part of the path makes an extension. Here it belongs to a folder, so
    // .dat is still added.
    EXPECT_EQ(WithStoredExtension("files.old/messages/0a1b"), "files.old/messages/0a1b.dat");
}

TEST(ConversationRecord, TakesPlainAvatarNamesOnlyAndPassesOverRecordsItCannotRead) {
    const auto records = ConversationRecord::ListFromJson(Json::parse(R"([
        {"id":"9","client":"Anna","counter":"12","avatar":"0f0e.png","pushid":"p"},
        {"id":"10","client":"Bartek","counter":"1","avatar":"../../Config/settings.cfg"},
        {"id":"11","client":"Celina","counter":"0","avatar":"sub/x.png"},
        {"id":"x","client":"Darek","counter":"1"},
        {"id":"12","client":5,"counter":"1"},
        {"id":"13","client":"Ewa"},
        "nonsense"
    ])"));
    // Three of seven entries remain. An id that is no number, a client that is no text, a missing
    // counter and a bare string each cost the record, while an unusable avatar or a missing pushid
    // does not.
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].avatar, "0f0e.png");
    EXPECT_EQ(records[0].pushid, "p");
    EXPECT_EQ(MessangerClientTile::TitleOf(records[0]), "Anna [12]");
    // The name becomes part of a file path, so one that contains a folder, upwards or downwards,
    // is emptied and the record kept.
    EXPECT_EQ(records[1].avatar, "");
    EXPECT_EQ(records[1].pushid, "");
    EXPECT_EQ(records[2].avatar, "");
    EXPECT_EQ(ConversationRecord::FromJson(records[0].ToJson())->ToJson(), records[0].ToJson());
    // Comparing the dumped text also fixes the order of the keys and the id and counter being
    // written back as text.
    EXPECT_EQ(records[1].ToJson().dump(), R"({"id":"10","client":"Bartek","counter":"1","avatar":"","pushid":""})");
    EXPECT_TRUE(ConversationRecord::ListFromJson(Json::object()).isEmpty());
}

TEST(MessageLine, SaysTodayOrTheDayAndMonth) {
    const MessageServer message = *MessageServer::FromJson(Json::parse(kMessage));
    QList<int> clicked;
    // The last argument is the day taken as today, which keeps the result independent of the
    // clock.
    UniversalMessage line(
        message, [&](const MessageServer& m) { clicked.append(m.id); }, QDate(2026, 12, 29));
    EXPECT_EQ(line.Text(), "Plan [Idziemy?]");
    EXPECT_FALSE(line.IsToday());
    // Day before month, two digits each and no year: 2026-02-03 becomes "03 02".
    EXPECT_EQ(line.DayMonth(), "03 02");
    EXPECT_TRUE(UniversalMessage(message, {}, QDate(2026, 2, 3)).IsToday());
    line.OnClick();
    EXPECT_EQ(clicked, QList{45});
}

class ConversationRow : public WebBench {
protected:
    void Build(Scene& built) override {
        WebBench::Build(built);
        built.Add<UserConfig>();
    }

    static QByteArray Png() {
        QImage image(4, 4, QImage::Format_RGBA8888);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        image.save(&buffer, "PNG");
        return bytes;
    }
};

TEST_F(ConversationRow, AnAvatarInTheFolderIsShownWithoutARequestAndAMissingOneIsFetchedIntoIt) {
    // Written before the row asks for it, so no request is needed for this avatar.
    WriteFile(MessangerClientTile::AvatarPath("here.png"), Png());
    server.replies["/files/contacts/there.png"] = {Png()};
    bool clicked = false;
    MessangerClientTile here({.id = "9", .client = "Anna", .counter = 1}, {});
    MessangerClientTile there({.id = "10", .client = "Bartek", .counter = 1}, [&] { clicked = true; });
    EXPECT_FALSE(there.HasPicture());
    EXPECT_EQ(there.Data(), "10");
    here.LoadAvatar("here.png");
    there.LoadAvatar("there.png");
    ASSERT_TRUE(StepUntil([&] { return here.HasPicture() && there.HasPicture(); }));
    // Two avatars but one request: only there.png had to be fetched.
    EXPECT_EQ(server.requests.size(), 1);
    // The fetched bytes are stored unchanged under the path that a later row would look at.
    EXPECT_EQ(ReadFile(MessangerClientTile::AvatarPath("there.png")), Png());

    there.Sign();
    EXPECT_TRUE(there.IsMarked());
    there.UnSign();
    there.OnClick();
    EXPECT_FALSE(there.IsMarked());
    EXPECT_TRUE(clicked);
}

}  // namespace
}  // namespace ovra::test
