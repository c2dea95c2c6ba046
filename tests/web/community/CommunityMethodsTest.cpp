/*
 * Runs the web methods against a scripted server in the test and checks both directions: the exact
 * requests they send and how they judge the replies. The fixture points a ServerManager at that
 * server, Call() starts one method and steps the scene until its callback has run, and Fields()
 * turns the recorded request into comparable text. Further tests cover disposed collections, whose
 * callbacks must stay silent, and the reading of a grade from a reply.
 */
#include "framework/net/ServerManager.h"
#include "service/Multipart.h"
#include "settings/UserConfig.h"
#include "support/framework/ScriptedServer.h"
#include "support/settings/SettingsBench.h"
#include "web/community/CommunityMethods.h"

namespace ovra::test {
namespace {

using testing::ElementsAreArray;

/// The web methods before a scripted service, as the user with the id 42.
class CommunityMethodsTest : public SettingsBench {
protected:
    void Build(Scene& built) override {
        SettingsBench::Build(built);
        built.Add<ServerManager>(ServiceAccess{server.Url(), "key"});
        // This id has to turn up in the requests as id, userID, user, cid or cid2, depending on
        // the method.
        UserConfig::Instance()->USER_ID = 42;
    }

    /// Each field as "name=value", a file part as "name<file name>=value".
    QStringList Fields(const ScriptedServer::Request& request) {
        // The fields keep the order in which they were sent, because the tests compare order as
        // well as content. Repeated names such as users[] stay separate entries.
        QStringList fields;
        if (!request.contentType.startsWith("multipart/form-data")) {
            for (const auto& [name, value] : request.form) {
                fields.append(name + '=' + value);
            }
            return fields;
        }
        const auto boundary = service::FormBoundary(request.contentType.toUtf8());
        // A missing boundary or an unreadable body fails the expectation below; the loop then runs
        // over an empty list, so the caller still gets a result to compare.
        const auto parts = boundary ? service::ParseMultipart(request.body, *boundary) : std::nullopt;
        EXPECT_TRUE(parts) << request.contentType.toStdString();
        for (const service::FormPart& part : parts.value_or(QList<service::FormPart>())) {
            fields.append(part.name + (part.fileName ? '<' + *part.fileName + '>' : QString()) + '=' +
                          QString::fromUtf8(part.data));
        }
        return fields;
    }

    /// Runs the call and waits for its request and its reply.
    std::optional<CommunityReply> Call(const std::function<void(CommunityMethod)>& call) {
        // The callback fills this local, so the function must go on stepping until the reply is
        // there. If it never comes, the expectation fails and the empty result stops the caller at
        // its ASSERT_TRUE.
        std::optional<CommunityReply> reply;
        call([&](const CommunityReply& arrived) { reply = arrived; });
        EXPECT_TRUE(StepUntil([&] { return reply.has_value(); }));
        return reply;
    }

    ScriptedServer server;
};

// One web method with the request it should cause: call starts it with an owner and a callback,
// target is the path with its query, and fields are written in the notation of Fields().
struct FormCase {
    const char* method;
    std::function<void(const QObject*, CommunityMethod)> call;
    QString target;
    QStringList fields;
};

// The place of the key differs: the methods that just fetch a list or the status send it first,
// those that name a resource or a friend send it last. DeclineShared also swaps resourceID and
// userID depending on its flag. The friend and client methods go to /api/get, the others to
// /ruvo/api/get.
TEST_F(CommunityMethodsTest, EachMethodSendsItsFieldsInTheirOrderWithTheKeyInItsPlace) {
    // The part with these bytes is expected under a .png file name, the two other parts of the
    // same upload under .dat. Both sides of the comparison pass through QString::fromUtf8, so
    // bytes that are not UTF-8 are replaced alike in each.
    const QByteArray png("\x89PNG\r\n\x1a\nrest");
    const FormCase cases[] = {
        {"status",
         [](auto owner, auto done) { CommunityMethods::GetCloudStatus(owner, done); },
         "/ruvo/api/get?method=GetCloudStatus",
         {"apikey=key", "id=42"}},
        {"mine",
         [](auto owner, auto done) { CommunityMethods::GetMyResources(owner, done); },
         "/ruvo/api/get?method=GetMyResources",
         {"apikey=key", "id=42"}},
        {"offers",
         [](auto owner, auto done) { CommunityMethods::GetSharedWithMeNoAccepted(owner, done); },
         "/ruvo/api/get?method=GetSharedWithMeNoAccepted",
         {"apikey=key", "id=42"}},
        {"shares",
         [](auto owner, auto done) { CommunityMethods::GetSharedWithMe(owner, done); },
         "/ruvo/api/get?method=GetSharedWithMe",
         {"apikey=key", "id=42"}},
        {"accept",
         [](auto owner, auto done) { CommunityMethods::AcceptShared(owner, "9", done); },
         "/ruvo/api/get?method=AcceptShared",
         {"resourceID=9", "userID=42", "apikey=key"}},
        {"decline offer",
         [](auto owner, auto done) { CommunityMethods::DeclineShared(owner, "9", false, done); },
         "/ruvo/api/get?method=DeclineShared",
         {"resourceID=9", "userID=42", "apikey=key"}},
        {"decline share",
         [](auto owner, auto done) { CommunityMethods::DeclineShared(owner, "9", true, done); },
         "/ruvo/api/get?method=DeclineShared",
         {"userID=42", "resourceID=9", "apikey=key"}},
        {"delete",
         [](auto owner, auto done) { CommunityMethods::DeleteResource(owner, "9", done); },
         "/ruvo/api/get?method=DeleteResource",
         {"userID=42", "resourceID=9", "apikey=key"}},
        {"share",
         [](auto owner, auto done) {
             // The ids are deliberately unsorted: they must go out as 5, 3, 8, each in a users[]
             // field of its own.
             CommunityMethods::ShareResource(owner, "9", {5, 3, 8}, done);
         },
         "/ruvo/api/get?method=ShareResource",
         {"rID=9", "users[]=5", "users[]=3", "users[]=8", "apikey=key"}},
        {"take",
         [](auto owner, auto done) { CommunityMethods::AcceptAsMine(owner, "9", done); },
         "/ruvo/api/get?method=AcceptAsMine",
         {"resourceID=9", "userID=42", "apikey=key"}},
        {"single",
         [](auto owner, auto done) {
             // The plus and the ampersand have to reach the server unchanged. The size is the
             // number passed in, 2048, not the length of the three bytes of data.
             CommunityMethods::AddSingleResource(owner, "Dom + ogród", "a&b=c", 1, "gz+", "Tablica", "4", 2048, done);
         },
         "/ruvo/api/get?method=AddSingleResource",
         {"id=42", "name=Dom + ogród", "description=a&b=c", "type=1", "resource<resource.dat>=gz+", "fileName=Tablica",
          "fileType=4", "resourceSize=2048", "apikey=key"}},
        {"complex",
         [png](auto owner, auto done) {
             // Each file becomes three fields that share its index, from files[0] to files[2], in
             // the order of the list. The total of 300 is again sent as given, although the three
             // parts hold only 4 + 12 + 3 = 19 bytes.
             CommunityMethods::AddComplexResource(
                 owner, "Kot", "Piktogram Kot", 4,
                 {{"json", "Struktura piktogramu", "2"}, {png, "Miniatura", "3"}, {"jpg", "Pełny rozmiar", "1"}}, 300,
                 done);
         },
         "/ruvo/api/get?method=AddComplexResource",
         {"id=42", "name=Kot", "description=Piktogram Kot", "type=4", "files[0][resource]<files[0][resource].dat>=json",
          "files[0][fileName]=Struktura piktogramu", "files[0][fileType]=2",
          "files[1][resource]<files[1][resource].png>=" + QString::fromUtf8(png), "files[1][fileName]=Miniatura",
          "files[1][fileType]=3", "files[2][resource]<files[2][resource].dat>=jpg", "files[2][fileName]=Pełny rozmiar",
          "files[2][fileType]=1", "resourceSize=300", "apikey=key"}},
        {"catalogue",
         [](auto owner, auto done) { CommunityMethods::GetResources(owner, "pl-PL", done); },
         "/ruvo/api/get?method=GetResources",
         {"apikey=key", "language=pl-PL"}},
        {"grade",
         [](auto owner, auto done) { CommunityMethods::GetMyGrade(owner, "9", done); },
         "/ruvo/api/get?method=GetMyGrade",
         {"user=42", "resource=9", "apikey=key"}},
        {"rate",
         [](auto owner, auto done) { CommunityMethods::SetMyGrade(owner, "9", 4, done); },
         "/ruvo/api/get?method=SetMyGrade",
         {"user=42", "resource=9", "grade=4", "apikey=key"}},
        {"friends",
         [](auto owner, auto done) { CommunityMethods::GetMyFriends(owner, done); },
         "/api/get?method=GetMyFriends",
         {"apikey=key", "cid=42"}},
        {"add friend",
         [](auto owner, auto done) { CommunityMethods::AddFriend(owner, "ab+12 ", done); },
         "/api/get?method=AddFriend",
         {"client_key=ab+12 ", "cid=42", "apikey=key"}},
        {"drop friend",
         [](auto owner, auto done) { CommunityMethods::DeleteFriend(owner, 5, done); },
         "/api/get?method=DeleteFriend",
         {"cid1=5", "cid2=42", "apikey=key"}},
        {"clients",
         [](auto owner, auto done) { CommunityMethods::GetAllClients(owner, done); },
         "/api/get?method=GetAllClients",
         {"apikey=key", "id=42"}},
    };
    server.otherwise = {R"({"Code":100,"Message":"OK","Data":null})"};
    for (const FormCase& form : cases) {
        SCOPED_TRACE(form.method);
        // Without this the requests of earlier cases would remain, and both the count of 1 and
        // requests[0] would be wrong from the second case on.
        server.requests.clear();
        ASSERT_TRUE(Call([&](CommunityMethod done) { form.call(&owner, done); }));
        ASSERT_EQ(server.requests.size(), 1);
        EXPECT_EQ(server.requests[0].target, form.target);
        EXPECT_THAT(Fields(server.requests[0]), ElementsAreArray(form.fields));
    }
}

// What a reply should lead to: arrived means that it could be read as an answer, done that its
// code also reports success. A reply that is done has therefore arrived too.
struct ReplyCase {
    const char* what;
    ScriptedServer::Reply reply;
    bool arrived;
    bool done;
};

// Codes 100 and 200 count as success, and Data may be absent. A 404 inside the JSON is an answer
// that arrived but is not done, whereas an HTTP status of 507 keeps even a well-formed body from
// arriving.
TEST_F(CommunityMethodsTest, OnlyAReadableAnswerArrivesAndOnlyItsCodesOfSuccessAreDone) {
    const ReplyCase cases[] = {
        {"done", {R"({"Code":100,"Message":"OK","Data":[]})"}, true, true},
        {"found", {R"({"Code":200,"Message":"OK"})"}, true, true},
        {"refused in the answer", {R"({"Code":404,"Message":"ERR_NO_CLIENTS_WITH_KEY"})"}, true, false},
        {"not JSON", {"<html>busy</html>"}, false, false},
        {"no code", {R"({"Message":"OK","Data":[]})"}, false, false},
        {"no message", {R"({"Code":100})"}, false, false},
        {"empty", {""}, false, false},
        {"refused by its status", {R"({"Code":507,"Message":"Full"})", 507}, false, false},
        {"cut off", {.body = R"({"Code":100,"Message":"OK","Data":[1,2,3]})", .cutOff = true}, false, false},
    };
    for (const ReplyCase& one : cases) {
        SCOPED_TRACE(one.what);
        server.otherwise = one.reply;
        const auto reply = Call([&](CommunityMethod done) { CommunityMethods::AcceptShared(&owner, "1", done); });
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Arrived(), one.arrived);
        EXPECT_EQ(reply->IsDone(), one.done);
        // The error text is filled exactly when no answer arrived, so a refusal inside the answer
        // leaves it empty.
        EXPECT_EQ(reply->error.isEmpty(), one.arrived);
    }
    // With the server closed the callback must still run, carrying a reply that has not arrived;
    // otherwise a screen would wait for ever.
    server.Close();
    const auto refused = Call([&](CommunityMethod done) { CommunityMethods::GetCloudStatus(&owner, done); });
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->Arrived());
}

TEST_F(CommunityMethodsTest, ADisposedCollectionCallsNothingBack) {
    // The server takes the requests but does not answer, so both calls are still open when their
    // collections are disposed.
    server.otherwise = {.stall = true};
    int calls = 0;
    CommunityMethods::GetMyResources(&owner, [&](const CommunityReply&) { ++calls; });
    CommunityMethods::GetMyGrade(&owner, "1", [&](const CommunityReply&) { ++calls; });
    // Both requests must have reached the server first, or the disposal would not be tested on
    // calls under way.
    ASSERT_TRUE(StepUntil([&] { return server.requests.size() == 2; }));
    ServerManager::DisposeCollection(kCloudCollection);
    ServerManager::DisposeCollection(kGradeCollection);
    // A few more frames give a late or queued callback the chance to show itself before the count
    // is checked.
    StepFrames(5);
    EXPECT_EQ(calls, 0);
}

// A grade of 0 is a value of its own and differs from no grade, which is what a word, a null or a
// reply without an answer gives.
TEST_F(CommunityMethodsTest, AGradeIsAWholeNumberInAText) {
    const auto grade = [](const Json& data) {
        return CommunityMethods::GradeOf({.answer = ServerAnswer{100, "OK", data}});
    };
    EXPECT_EQ(grade("3"), 3);
    EXPECT_EQ(grade("0"), 0);
    EXPECT_EQ(grade("three"), std::nullopt);
    EXPECT_EQ(grade(nullptr), std::nullopt);
    EXPECT_EQ(CommunityMethods::GradeOf({.error = "gone"}), std::nullopt);
}

}  // namespace
}  // namespace ovra::test
