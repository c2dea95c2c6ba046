/*
 * Starts a service for each test on a fresh temporary folder and talks to it over TCP with HTTP
 * requests written by hand, checking statuses, JSON answers and the files left on disk. Ask sends
 * a form and parses the JSON that comes back, Get downloads a file, and both go through Exchange,
 * which opens one connection per request. Accounts and the first friendship are made by calling
 * the service directly; what the tests then check goes over HTTP. The derived fixtures add a
 * catalogue written to a folder, or helpers for writing and paging messages.
 */
#include <QDirIterator>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "service/Service.h"
#include "support/platform/TestBasics.h"

namespace ovra::test {
namespace {

using Json = nlohmann::ordered_json;
using service::Service;

// Bytes of cloud space for each account, small enough to be filled by a declared size instead of
// real data.
constexpr qint64 kSpace = 10'000;
// An upper limit only: both waits in Exchange end as soon as the connection is made or closed.
constexpr int kWaitMs = 15'000;

// The HTTP status and the "Code" in the JSON body are kept apart because they can differ: an
// unknown friend key is answered with status 200 and Code 404.
struct Answer {
    int status = 0;
    Json body;

    // An object without a "Code" gives -999, which no test expects. On a body that is no object,
    // such as a reply that did not parse, value() throws and so fails the test.
    [[nodiscard]] int Code() const { return body.value("Code", -999); }
    [[nodiscard]] Json Data() const { return body.value("Data", Json()); }
};

// One part of a form. A single field with isFile set turns the whole request into a multipart one.
struct Field {
    QString name;
    QByteArray value;
    bool isFile = false;
};

/// Two friends, Ala and Bob, and Ewa, who knows nobody, on a service with a small cloud space.
class CommunityTest : public testing::Test {
protected:
    CommunityTest() {
        ala = service->CreateAccount("Ala").id;
        bob = service->CreateAccount("Bob").id;
        ewa = service->CreateAccount("Ewa").id;
        service->MakeFriends({ala, bob});
    }

    /// Sent as a multipart form when a field is a file, URL-encoded otherwise; "apikey" goes last.
    Answer Ask(const QString& method, QList<Field> fields, const QByteArray& base = "/ruvo/") {
        // The list was taken by value, so the caller's fields stay as they were. The value is the
        // same "key" that the options give to the service.
        fields.append(Field{"apikey", "key"});
        QByteArray body;
        QByteArray type = "application/x-www-form-urlencoded";
        if (std::ranges::any_of(fields, &Field::isFile)) {
            type = "multipart/form-data; boundary=XyZ";
            // Each part opens with the boundary, and a file part differs from a text part just by
            // its filename. The boundary is fixed, so no value may contain it on a line of its
            // own. The closing one, with two more dashes, marks the form as complete.
            for (const auto& [name, value, isFile] : fields) {
                body += "--XyZ\r\nContent-Disposition: form-data; name=\"" + name.toUtf8() + '"' +
                        (isFile ? "; filename=\"" + name.toUtf8() + ".dat\"" : QByteArray()) + "\r\n\r\n" + value +
                        "\r\n";
            }
            body += "--XyZ--\r\n";
        } else {
            // Pairs are joined by "&", which the first one goes without: an id of 1 gives
            // "id=1&apikey=key". Percent-encoding keeps characters such as "+" and "&" in a value
            // from being read as syntax.
            for (const auto& [name, value, isFile] : fields) {
                body +=
                    (body.isEmpty() ? "" : "&") + QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
            }
        }
        const QByteArray reply =
            Exchange("POST " + base + "api/get?method=" + method.toUtf8() + " HTTP/1.1\r\nContent-Type: " + type +
                     "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        const qsizetype end = reply.indexOf("\r\n\r\n");
        // The status is the three digits after the nine characters of "HTTP/1.1 ". Parsing runs
        // with exceptions off, so a body that is not JSON becomes a discarded value and the status
        // can still be checked.
        return {reply.mid(9, 3).toInt(), Json::parse(reply.sliced(end + 4).toStdString(), nullptr, false)};
    }

    QByteArray Exchange(const QByteArray& request) const {
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", QUrl(service->Url()).port());
        EXPECT_TRUE(socket.waitForConnected(kWaitMs));
        socket.write(request);
        // The end of the reply is recognised by the server closing the connection. Reading earlier
        // could return just the first part of it.
        socket.waitForDisconnected(kWaitMs);
        return socket.readAll();
    }

    /// The body of a download, or an empty one when it failed.
    QByteArray Get(const std::string& address) const {
        // Addresses in the answers, such as the "url" of a file, are relative and are completed
        // with /ruvo/ here.
        const QByteArray reply = Exchange("GET /ruvo/" + QByteArray::fromStdString(address) + " HTTP/1.1\r\n\r\n");
        return reply.startsWith("HTTP/1.1 200") ? reply.sliced(reply.indexOf("\r\n\r\n") + 4) : QByteArray();
    }

    // The declared size is separate from the bytes, so a test can claim 9,900 bytes while sending
    // three. The description holds a backslash followed by an "n", not a line break, to show that
    // text comes back as it was sent.
    Answer Upload(const QString& account, const QByteArray& bytes, qint64 size, const QString& name = "Tablica") {
        return Ask("AddSingleResource", {{"id", account.toUtf8()},
                                         {"name", name.toUtf8()},
                                         {"description", "Zawiera wyrażenia:\\n - tak"},
                                         {"type", "1"},
                                         {"resource", bytes, true},
                                         {"fileName", "Tablica"},
                                         {"fileType", "4"},
                                         {"resourceSize", QByteArray::number(size)}});
    }

    Json Listed(const char* method, const QString& account) { return Ask(method, {{"id", account.toUtf8()}}).Data(); }

    // Expects exactly one entry and returns its id. An empty list fails the expectation but gives
    // an empty string, so that the test goes on instead of indexing into nothing.
    QString Only(const char* method, const QString& account) {
        const Json list = Listed(method, account);
        EXPECT_EQ(list.size(), 1u) << method;
        return list.empty() ? QString() : QString::fromStdString(list[0]["id"].get<std::string>());
    }

    // Counts through all subfolders, whatever the files are called, so that leftovers of refused
    // or deleted uploads show up. A folder that does not exist counts as zero.
    qsizetype StoredFiles() const {
        qsizetype count = 0;
        for (QDirIterator files(folder.filePath("service/files"), QDir::Files, QDirIterator::Subdirectories);
             files.hasNext(); files.next()) {
            ++count;
        }
        return count;
    }

    // The order of these members matters: the options take their paths from the folder, and the
    // service is built from the options. Destruction runs backwards, so the service is gone before
    // its folder is removed.
    QTemporaryDir folder;
    service::ServiceOptions options{folder.filePath("service"), folder.filePath("vocabulary"), "key", 0, kSpace};
    std::optional<Service> service{std::in_place, options};
    QString ala, bob, ewa;
};

TEST_F(CommunityTest, AnUploadIsListedCountedAndDownloadedByAnAddressOfItsOwn) {
    // The length is spelt out because the text contains a zero byte, at which a plain C string
    // would end: 2 + 9 + 1 + 6 = 18.
    const QByteArray bytes("\x1f\x8b package \0 bytes", 18);
    ASSERT_EQ(Upload(ala, bytes, 500).Code(), 100);
    ASSERT_EQ(Upload(ala, bytes, 10).Code(), 100);

    const Json mine = Listed("GetMyResources", ala);
    ASSERT_EQ(mine.size(), 2u);
    const Json& first = mine[0];
    // Even type, price and size arrive as strings here, while the type of an entry in "files" is a
    // number.
    for (const char* key : {"id", "name", "description", "icon", "splash", "type", "price", "hash", "size"}) {
        EXPECT_TRUE(first[key].is_string()) << key;
    }
    EXPECT_EQ(first["type"], "1");
    EXPECT_EQ(first["size"], "500");
    EXPECT_EQ(first["description"], "Zawiera wyrażenia:\\n - tak");
    EXPECT_EQ(first["grade"], (Json{{"count", "0"}, {"sum", "0"}}));
    EXPECT_EQ(first["files"][0]["type"], 4);
    EXPECT_EQ(first["files"][0]["name"], "Tablica");
    // Counted as at least the bytes stored, whatever the estimate.
    EXPECT_EQ(mine[1]["size"], "18");

    const std::string address = first["files"][0]["url"];
    EXPECT_EQ(Get(address), bytes);
    // The same bytes uploaded twice still get two addresses.
    EXPECT_NE(mine[1]["files"][0]["url"], address);
    // The space used is 518: the 500 declared for the first upload, plus 18 for the second, whose
    // declared 10 was less than its real length.
    EXPECT_EQ(Ask("GetCloudStatus", {{"id", ala.toUtf8()}}).Data(),
              (Json{{"maxSpace", "10000"}, {"space", "518"}, {"messages_space", "0"}}));
    EXPECT_TRUE(Listed("GetMyResources", bob).empty());
}

TEST_F(CommunityTest, OnlyTheAddressesOfStoredFilesAreServed) {
    ASSERT_EQ(Upload(ala, "bytes", 5).Code(), 100);
    const QByteArray address = QByteArray::fromStdString(Listed("GetMyResources", ala)[0]["files"][0]["url"]);
    // The last segment of the address without its four-character extension, from which the near
    // misses below are built.
    const QByteArray name = address.sliced(address.lastIndexOf('/') + 1).chopped(4);
    // These two files really exist, so a 404 for them comes from the rule about addresses and not
    // from an absent file.
    WriteFile(folder.filePath("service/files/other/" + name + ".dat"), "other");
    WriteFile(folder.filePath("service/files/resources/" + name + ".txt"), "other");
    const auto get = [&](const QByteArray& target) { return Exchange("GET " + target + " HTTP/1.1\r\n\r\n"); };

    for (const QByteArray& target : {"/ruvo/" + address, "/" + address}) {
        EXPECT_TRUE(get(target).endsWith("\r\nContent-Type: application/octet-stream\r\n\r\nbytes"))
            << target.toStdString();
    }
    // HEAD announces the length of the five bytes but ends right after the headers.
    EXPECT_TRUE(Exchange("HEAD /" + address + " HTTP/1.1\r\n\r\n")
                    .endsWith("Content-Length: 5\r\nContent-Type: application/octet-stream\r\n\r\n"));
    // Each target differs from a valid address in one respect: folder, extension, letter case, a
    // step up the tree written plainly or percent-encoded, a trailing or doubled slash, an unknown
    // prefix, or a name that is one character short.
    for (const QByteArray& target :
         QByteArrayList{"/ruvo/files/other/" + name + ".dat", "/ruvo/files/resources/" + name + ".txt",
                        "/ruvo/files/resources/" + name.toUpper() + ".dat", "/ruvo/files/resources/../service.sqlite",
                        "/ruvo/files/resources/%2e%2e/service.sqlite", "/ruvo/" + address + "/", "/x/" + address,
                        "/ruvo//" + address, "/ruvo/files/resources/" + name.chopped(1) + ".dat"}) {
        EXPECT_TRUE(get(target).startsWith("HTTP/1.1 404")) << target.toStdString();
    }
    // A file's address answers reading requests; a POST to it finds nothing.
    EXPECT_TRUE(Exchange("POST /" + address + " HTTP/1.1\r\nContent-Length: 0\r\n\r\n").startsWith("HTTP/1.1 404"));
}

TEST_F(CommunityTest, AnUploadThatDoesNotFitIsRefusedAndLeavesNothingBehind) {
    // Three real bytes declared as 9,900 leave exactly 100 free.
    ASSERT_EQ(Upload(ala, "abc", kSpace - 100).Code(), 100);
    const QByteArray large(10 * 1024 * 1024, 'x');
    struct Case {
        const char* name;
        QByteArray bytes;
        qint64 size;
        int status;
    };
    // With 100 bytes left, 101 is one too many and gives 507. The other three would overflow the
    // space as well, yet answer 413, so the limit on a single upload takes precedence. It holds
    // for the declared size and for the real one, whichever is too large.
    for (const auto& [name, bytes, size, status] : {
             Case{"beyond the space", "abc", 101, 507},
             Case{"declared at 10 MB", "abc", 10 * 1024 * 1024, 413},
             Case{"a file of 10 MB", large, 1, 413},
             Case{"larger than the service takes", large + large, 1, 413},
         }) {
        const Answer answer = Upload(ala, bytes, size);
        EXPECT_EQ(answer.status, status) << name;
        EXPECT_EQ(answer.Code(), status) << name;
    }
    // Exactly the 100 bytes left still fit, 9,900 + 100 = 10,000. This also proves that none of
    // the refused uploads was charged to the account.
    EXPECT_EQ(Upload(ala, "abc", 100).Code(), 100);
    EXPECT_EQ(Listed("GetMyResources", ala).size(), 2u);
    // One file for each of the two uploads that were accepted.
    EXPECT_EQ(StoredFiles(), 2);
}

TEST_F(CommunityTest, BadInputIsRefusedBeforeAnythingIsStored) {
    struct Case {
        const char* name;
        const char* method;
        QList<Field> fields;
    };
    // "+1" is a number to many parsers but must not pass as an id. It reaches the service as
    // "%2B1", since a bare "+" in a URL-encoded form would mean a space. The name of 201
    // characters and the grade of 6 are values out of range in forms that are otherwise filled in.
    for (const auto& [name, method, fields] : {
             Case{"unknown account", "GetMyResources", {{"id", "99"}}},
             Case{"signed number", "GetMyResources", {{"id", "+1"}}},
             Case{"no file",
                  "AddComplexResource",
                  {{"id", "1"}, {"name", "a"}, {"description", ""}, {"type", "4"}, {"resourceSize", "1"}}},
             Case{"unknown kind",
                  "AddSingleResource",
                  {{"id", "1"},
                   {"name", "a"},
                   {"description", ""},
                   {"type", "9"},
                   {"resource", "x", true},
                   {"fileName", "a"},
                   {"fileType", "4"},
                   {"resourceSize", "1"}}},
             Case{"name too long",
                  "AddSingleResource",
                  {{"id", "1"},
                   {"name", QByteArray(201, 'a')},
                   {"description", ""},
                   {"type", "1"},
                   {"resource", "x", true},
                   {"fileName", "a"},
                   {"fileType", "4"},
                   {"resourceSize", "1"}}},
             Case{"grade out of range", "SetMyGrade", {{"user", "1"}, {"resource", "1"}, {"grade", "6"}}},
         }) {
        const Answer answer = Ask(method, fields);
        // Any error status will do here; what matters is that the refusal carries a message.
        EXPECT_GE(answer.status, 400) << name;
        EXPECT_TRUE(answer.body.contains("Message")) << name;
    }
    // The closing boundary is absent although Content-Length matches what is sent. The request is
    // therefore complete as HTTP and must be refused for its form alone.
    const QByteArray cut = "--b\r\nContent-Disposition: form-data; name=\"id\"\r\n\r\n1\r\n";
    EXPECT_TRUE(Exchange("POST /ruvo/api/get?method=GetMyResources HTTP/1.1\r\nContent-Type: multipart/form-data; "
                         "boundary=b\r\nContent-Length: " +
                         QByteArray::number(cut.size()) + "\r\n\r\n" + cut)
                    .startsWith("HTTP/1.1 400"));
    EXPECT_EQ(StoredFiles(), 0);
}

TEST_F(CommunityTest, ASymbolsFilesKeepTheirOrderAndRoles) {
    // The number in brackets ties three fields together into one file. The types run 2, 3, 1, so a
    // service that sorted the files by type instead of by index would fail the checks below.
    const Answer answer = Ask("AddComplexResource", {{"id", ala.toUtf8()},
                                                     {"name", "kot"},
                                                     {"description", "Piktogram kot"},
                                                     {"type", "4"},
                                                     {"files[0][resource]", "json", true},
                                                     {"files[0][fileName]", "Struktura piktogramu"},
                                                     {"files[0][fileType]", "2"},
                                                     {"files[1][resource]", "small", true},
                                                     {"files[1][fileName]", "Miniatura"},
                                                     {"files[1][fileType]", "3"},
                                                     {"files[2][resource]", "large", true},
                                                     {"files[2][fileName]", "Pełny rozmiar"},
                                                     {"files[2][fileType]", "1"},
                                                     {"resourceSize", "12"}});
    ASSERT_EQ(answer.Code(), 100);
    const Json files = Listed("GetMyResources", ala)[0]["files"];
    ASSERT_EQ(files.size(), 3u);
    for (const auto& [index, type, bytes] : {std::tuple{0, 2, "json"}, {1, 3, "small"}, {2, 1, "large"}}) {
        EXPECT_EQ(files[index]["type"], type);
        EXPECT_EQ(Get(files[index]["url"]), bytes);
    }
}

TEST_F(CommunityTest, FriendsAreFoundByKeyAndListedOnBothSides) {
    // Creating an account under a name already taken gives back the existing one, which is how the
    // test learns Ewa's key. That it is the same Ewa shows further down, where her own list
    // contains Ala.
    const QString ewaKey = service->CreateAccount("Ewa").friendKey;
    struct Case {
        QByteArray key;
        int code;
        QString message;
    };
    // Ala's own key is recognised and refused. Ewa's is accepted in lower case and with a space in
    // front, as a person might type it.
    for (const auto& [key, code, message] : {
             Case{"nonsense", 404, "ERR_NO_CLIENTS_WITH_KEY"},
             Case{service->CreateAccount("Ala").friendKey.toUtf8(), 403, "ERR_OWN_KEY"},
             Case{' ' + ewaKey.toLower().toUtf8(), 200, "OK"},
         }) {
        const Answer answer = Ask("AddFriend", {{"client_key", key}, {"cid", ala.toUtf8()}}, "/");
        // These refusals travel in the body: the HTTP status stays 200 while Code says 404 or 403.
        EXPECT_EQ(answer.status, 200) << key.toStdString();
        EXPECT_EQ(answer.Code(), code) << key.toStdString();
        EXPECT_EQ(answer.body["Message"], message.toStdString());
    }
    // Adding the same friend again succeeds and returns her name. The exact lists below show that
    // it makes no second entry.
    EXPECT_EQ(Ask("AddFriend", {{"client_key", ewaKey.toUtf8()}, {"cid", ala.toUtf8()}}, "/").Data(),
              (Json{{"name", "Ewa"}}));

    const auto friends = [&](const QString& account) {
        std::vector<std::string> names;
        for (const Json& contact : Ask("GetMyFriends", {{"cid", account.toUtf8()}}, "/").Data()) {
            names.push_back(contact["name"]);
            EXPECT_TRUE(contact["id"].is_string() && contact["pushid"].is_string() && contact["avatar"].is_string());
        }
        return names;
    };
    EXPECT_THAT(friends(ala), testing::ElementsAre("Bob", "Ewa"));
    EXPECT_THAT(friends(ewa), testing::ElementsAre("Ala"));
    // Ewa is given Ala, her friend, but not Bob, who has an account on the same service.
    EXPECT_EQ(Ask("GetAllClients", {{"id", ewa.toUtf8()}}, "/").Data(),
              (Json::array({{{"id", ala.toStdString()}, {"name", "Ala"}}})));

    // A new friend has a conversation to write in, and keeps it after the friendship ends.
    const auto partners = [&] {
        std::vector<std::string> names;
        for (const Json& conversation : Listed("GetMyConversations", ewa)) {
            names.push_back(conversation["client"]);
        }
        return names;
    };
    EXPECT_THAT(partners(), testing::ElementsAre("Ala"));

    // One request from Ewa's side ends the friendship for both, as the two lists show.
    EXPECT_EQ(Ask("DeleteFriend", {{"cid1", ewa.toUtf8()}, {"cid2", ala.toUtf8()}}, "/").Code(), 200);
    EXPECT_THAT(friends(ala), testing::ElementsAre("Bob"));
    EXPECT_TRUE(friends(ewa).empty());
    EXPECT_THAT(partners(), testing::ElementsAre("Ala"));
    // The conversation is still listed, but writing in it takes a friendship, hence the 403.
    EXPECT_EQ(
        Ask("AddMessage", {{"title", ""}, {"content", "hej"}, {"from_user", ewa.toUtf8()}, {"to_user[]", ala.toUtf8()}})
            .status,
        403);
}

TEST_F(CommunityTest, ASharedResourceIsOfferedAcceptedAndOutlivesItsOwnersCopy) {
    ASSERT_EQ(Upload(ala, "table", 300).Code(), 100);
    const QString table = Only("GetMyResources", ala);
    const QByteArray id = table.toUtf8();

    // Ewa is no friend of Ala's, so nothing can be offered to her.
    EXPECT_EQ(Ask("ShareResource", {{"rID", id}, {"users[]", ewa.toUtf8()}}).status, 404);
    // Bob is named twice but gets a single offer, which Only verifies on the next line.
    EXPECT_EQ(Ask("ShareResource", {{"rID", id}, {"users[]", bob.toUtf8()}, {"users[]", bob.toUtf8()}}).Code(), 100);
    EXPECT_EQ(Only("GetSharedWithMeNoAccepted", bob), table);
    EXPECT_TRUE(Listed("GetSharedWithMe", bob).empty());
    // An offer costs the receiver nothing. After acceptance the full 300 bytes count in his space
    // too.
    EXPECT_EQ(Ask("GetCloudStatus", {{"id", bob.toUtf8()}}).Data()["space"], "0");

    EXPECT_EQ(Ask("AcceptShared", {{"resourceID", id}, {"userID", bob.toUtf8()}}).Code(), 100);
    EXPECT_TRUE(Listed("GetSharedWithMeNoAccepted", bob).empty());
    EXPECT_EQ(Only("GetSharedWithMe", bob), table);
    EXPECT_EQ(Ask("GetCloudStatus", {{"id", bob.toUtf8()}}).Data()["space"], "300");
    // Accepting used up the offer, so there is nothing left to accept a second time.
    EXPECT_EQ(Ask("AcceptShared", {{"resourceID", id}, {"userID", bob.toUtf8()}}).status, 404);

    // Having accepted a share does not make Bob the owner, so deleting is refused to him and works
    // for Ala.
    EXPECT_EQ(Ask("DeleteResource", {{"userID", bob.toUtf8()}, {"resourceID", id}}).status, 404);
    EXPECT_EQ(Ask("DeleteResource", {{"userID", ala.toUtf8()}, {"resourceID", id}}).Code(), 100);
    EXPECT_TRUE(Listed("GetMyResources", ala).empty());
    // Ala's list is empty by now, yet the file is still served, because Bob holds the resource.
    const std::string address = Listed("GetSharedWithMe", bob)[0]["files"][0]["url"];
    EXPECT_EQ(Get(address), "table");

    // Reversed fields, as the list of accepted shares sends them.
    EXPECT_EQ(Ask("DeclineShared", {{"userID", bob.toUtf8()}, {"resourceID", id}}).Code(), 100);
    EXPECT_TRUE(Listed("GetSharedWithMe", bob).empty());
    EXPECT_EQ(Get(address), "");
    EXPECT_EQ(StoredFiles(), 0);
}

TEST_F(CommunityTest, AnOfferThatDoesNotFitIsNotAccepted) {
    ASSERT_EQ(Upload(ala, "table", 6000).Code(), 100);
    ASSERT_EQ(Upload(bob, "table", 6000).Code(), 100);
    const QByteArray id = Only("GetMyResources", ala).toUtf8();
    ASSERT_EQ(Ask("ShareResource", {{"rID", id}, {"users[]", bob.toUtf8()}}).Code(), 100);
    // Bob already uses 6,000 of his 10,000 bytes, and another 6,000 would make 12,000. The refusal
    // leaves the offer open, so he can still decline it, and Ala's own copy is not touched by
    // either step.
    EXPECT_EQ(Ask("AcceptShared", {{"resourceID", id}, {"userID", bob.toUtf8()}}).status, 507);
    EXPECT_EQ(Only("GetSharedWithMeNoAccepted", bob), QString::fromUtf8(id));
    EXPECT_EQ(Ask("DeclineShared", {{"resourceID", id}, {"userID", bob.toUtf8()}}).Code(), 100);
    EXPECT_TRUE(Listed("GetSharedWithMeNoAccepted", bob).empty());
    EXPECT_EQ(Only("GetMyResources", ala), QString::fromUtf8(id));
}

/// A catalogue of one table in Polish and English, and a board in Polish.
class CatalogueTest : public CommunityTest {
protected:
    // Builds the text of a catalogue file. The hash is one letter repeated 64 times, so a test
    // gets a changed catalogue by passing another letter and name.
    static QByteArray Catalogue(const char* hash, const char* polishName) {
        // The "json" entry is itself JSON kept as text in a string, not a nested object.
        const Json table{
            {"name", polishName},          {"description", "tak, nie"}, {"type", 1},
            {"icon", "images/150/P1.png"}, {"fileName", "Tablica"},     {"json", R"({"name":"x","commands":null})"}};
        Json english = table;
        english["name"] = "Yes and no";
        Json board = table;
        // The board's icon names a picture that SetUp does not write, which gives the tests a
        // resource without one.
        board.update({{"type", 2}, {"fileName", "Struktura"}, {"icon", "images/150/absent.png"}});
        // nlohmann turns a braced list into an object when every item is a pair that begins with a
        // string, and into an array otherwise. The braces therefore have to stay as they are: each
        // language holds an array of categories, and each category an array of resources.
        const Json languages{{"pl",
                              {{{"name", "Tablice komunikacyjne"}, {"resources", {table}}},
                               {{"name", "Struktury"}, {"resources", {board}}}}},
                             {"en", {{{"name", "Communication tables"}, {"resources", {english}}}}}};
        return "{\"Hash\":\"" + QByteArray(hash).repeated(64) +
               "\",\"Languages\":" + QByteArray::fromStdString(languages.dump()) + '}';
    }

    // Runs after the fixture's constructor, when the service already exists and has created
    // accounts. The service must therefore find a catalogue that appears later.
    void SetUp() override {
        WriteFile(options.vocabularyFolder + "/images/150/P1.png", "\x89PNG icon");
        WriteFile(options.vocabularyFolder + "/catalogue.json", Catalogue("a", "Tak i nie"));
    }

    Json Categories(const QByteArray& language) { return Ask("GetResources", {{"language", language}}).Data(); }
};

TEST_F(CatalogueTest, IsPublishedInTheLanguageAskedForOrElseInEnglish) {
    // The count tells the languages apart as well: two categories in Polish, one in English. A
    // region after the language is ignored, and so is letter case, while an empty or unknown
    // language falls back to English.
    for (const auto& [language, first, count] : {std::tuple{"pl", "Tak i nie", 2},
                                                 {"pl-PL", "Tak i nie", 2},
                                                 {"EN", "Yes and no", 1},
                                                 {"", "Yes and no", 1},
                                                 {"xx", "Yes and no", 1}}) {
        const Json categories = Categories(language);
        ASSERT_EQ(categories.size(), count) << language;
        EXPECT_EQ(categories[0]["resources"][0]["name"], first) << language;
    }
    const Json polish = Categories("pl");
    EXPECT_EQ(polish[1]["name"], "Struktury");
    const Json& table = polish[0]["resources"][0];
    EXPECT_EQ(Get(table["icon"]), "\x89PNG icon");
    // The picture of the board is not on disk, so its icon is published as an empty string instead
    // of an address that would fail.
    EXPECT_EQ(polish[1]["resources"][0]["icon"], "");
    // A structure file: the JSON as one string of the binary format.
    const QByteArray file = Get(table["files"][0]["url"]);
    // The length of 22 is needed because the prefix starts with a zero byte, where a plain literal
    // would end. Whatever lies between this prefix and the JSON text is left unchecked.
    EXPECT_TRUE(file.startsWith(QByteArray("\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0\6\1\0\0\0", 22)));
    EXPECT_TRUE(file.endsWith(R"({"name":"x","commands":null})"
                              "\x0b"));
    EXPECT_EQ(table["files"][0]["type"], 2);
}

TEST_F(CatalogueTest, GradesAreOnePerAccountAndSummedInTheRecord) {
    const QByteArray id = QByteArray::fromStdString(Categories("pl")[0]["resources"][0]["id"]);
    // An account that has not graded the resource yet reads "0", which is not a grade that can be
    // set.
    EXPECT_EQ(Ask("GetMyGrade", {{"user", ala.toUtf8()}, {"resource", id}}).Data(), "0");
    // Ala's 3 replaces her 2 instead of adding to it. With Bob's 5 that makes two grades with a
    // sum of 8.
    for (const auto& [account, grade] : {std::pair{ala, "2"}, {ala, "3"}, {bob, "5"}}) {
        EXPECT_EQ(Ask("SetMyGrade", {{"user", account.toUtf8()}, {"resource", id}, {"grade", grade}}).Code(), 100);
    }
    for (const char* grade : {"0", "6", "x"}) {
        EXPECT_EQ(Ask("SetMyGrade", {{"user", ala.toUtf8()}, {"resource", id}, {"grade", grade}}).status, 400) << grade;
    }
    // The three refused values have left Ala's last valid grade in place.
    EXPECT_EQ(Ask("GetMyGrade", {{"user", ala.toUtf8()}, {"resource", id}}).Data(), "3");
    EXPECT_EQ(Categories("pl")[0]["resources"][0]["grade"], (Json{{"count", "2"}, {"sum", "8"}}));
}

TEST_F(CatalogueTest, ATakenResourceStaysInTheCloudWhenTheCatalogueChanges) {
    const Json published = Categories("pl")[0]["resources"][0];
    const QByteArray id = QByteArray::fromStdString(published["id"]);
    EXPECT_EQ(Ask("AcceptAsMine", {{"resourceID", id}, {"userID", ala.toUtf8()}}).Code(), 100);
    // Taking the resource again succeeds but adds no second copy; Only would fail on two.
    EXPECT_EQ(Ask("AcceptAsMine", {{"resourceID", id}, {"userID", ala.toUtf8()}}).Code(), 100);
    EXPECT_EQ(Only("GetMyResources", ala), QString::fromUtf8(id));
    EXPECT_EQ(Ask("GetCloudStatus", {{"id", ala.toUtf8()}}).Data()["space"], published["size"]);

    // Rewritten while the service runs: the next request must already show the new name, and the
    // new entry replaces the old one instead of joining it.
    WriteFile(options.vocabularyFolder + "/catalogue.json", Catalogue("b", "Tak albo nie"));
    EXPECT_EQ(Categories("pl")[0]["resources"][0]["name"], "Tak albo nie");
    EXPECT_EQ(Categories("pl")[0]["resources"].size(), 1u);
    // The old id can no longer be taken by Bob, who never had the resource, while Ala keeps hers
    // with its file and its icon.
    EXPECT_EQ(Ask("AcceptAsMine", {{"resourceID", id}, {"userID", bob.toUtf8()}}).status, 404);
    const Json kept = Listed("GetMyResources", ala);
    ASSERT_EQ(kept.size(), 1u);
    // The published size is a string and equals the length of the structure file alone; the icon
    // is not included.
    EXPECT_EQ(Get(kept[0]["files"][0]["url"]).size(), std::stoi(published["size"].get<std::string>()));
    EXPECT_EQ(Get(kept[0]["icon"]), "\x89PNG icon");
}

TEST_F(CatalogueTest, TheShippedCatalogueHasTablesAndBoardsInEveryLanguage) {
    QFile file(Service::ShippedVocabulary() + "/catalogue.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Json catalogue = Json::parse(file.readAll().toStdString());
    ASSERT_EQ(catalogue["Languages"].size(), 8u);
    // Reads the file directly, without the service, so types are still numbers here. Tables, of
    // type 1, must contain "commands" and the others "References", and unlike in the small
    // catalogue above each icon has to exist.
    for (const auto& [language, categories] : catalogue["Languages"].items()) {
        ASSERT_EQ(categories.size(), 2u) << language;
        for (const Json& category : categories) {
            EXPECT_GE(category["resources"].size(), 10u) << language;
            for (const Json& resource : category["resources"]) {
                const Json content = Json::parse(resource["json"].get<std::string>());
                EXPECT_TRUE(content.contains(resource["type"] == 1 ? "commands" : "References"));
                EXPECT_TRUE(
                    QFile::exists(Service::ShippedVocabulary() + '/' + QString::fromStdString(resource["icon"])));
            }
        }
    }
}

class MessageTest : public CommunityTest {
protected:
    // Each field is put in front of the one before, so they are sent as title, content, from_user
    // and to_user[], followed by the extra ones and the key.
    Answer Write(const QString& from, const QString& to, const QByteArray& content, QList<Field> more = {}) {
        more.prepend(Field{"to_user[]", to.toUtf8()});
        more.prepend(Field{"from_user", from.toUtf8()});
        more.prepend(Field{"content", content});
        more.prepend(Field{"title", ""});
        return Ask("AddMessage", more);
    }

    // The range is how many messages to return at most, and the counter how many of the newest to
    // skip first.
    Json Page(const QString& from, const QString& to, int range, int counter) {
        return Ask("GetMessagesFromConversation", {{"from", from.toUtf8()},
                                                   {"to", to.toUtf8()},
                                                   {"range", QByteArray::number(range)},
                                                   {"counter", QByteArray::number(counter)}})
            .Data();
    }
};

TEST_F(MessageTest, AConversationIsThereForFriendsAndPagesFromTheNewest) {
    const Json before = Listed("GetMyConversations", ala);
    ASSERT_EQ(before.size(), 1u);
    // The conversation exists before anything is written, and its id is that of the other person.
    EXPECT_EQ(before[0],
              (Json{{"id", bob.toStdString()}, {"client", "Bob"}, {"counter", "0"}, {"avatar", ""}, {"pushid", ""}}));

    // Bob writes the even numbers from 0 to 24, which makes 13 messages, and Ala the 12 odd ones.
    for (int i = 0; i < 25; ++i) {
        ASSERT_EQ(Write(i % 2 == 0 ? bob : ala, i % 2 == 0 ? ala : bob, QByteArray::number(i)).Code(), 200);
    }
    // The counter covers both directions, 13 + 12.
    EXPECT_EQ(Listed("GetMyConversations", bob)[0]["counter"], "25");
    struct Case {
        int counter;
        std::vector<std::string> contents;
    };
    // Skipping 22 of the 25 passes over 24 down to 3 and leaves 2, 1 and 0. Skipping 24 leaves a
    // single message although three are asked for, and skipping all of them gives an empty page,
    // not an error.
    for (const auto& [counter, contents] :
         {Case{0, {"24", "23", "22"}}, Case{22, {"2", "1", "0"}}, Case{24, {"0"}}, Case{25, {}}}) {
        std::vector<std::string> got;
        for (const Json& message : Page(ala, bob, 3, counter)) {
            got.push_back(message["content"]);
        }
        EXPECT_EQ(got, contents) << counter;
    }
    const Json newest = Page(bob, ala, 1, 0)[0];
    EXPECT_EQ(newest["from_user"], "Bob");
    EXPECT_EQ(newest["from_user_id"], bob.toStdString());
    EXPECT_TRUE(QDateTime::fromString(QString::fromStdString(newest["date"]), "yyyy-MM-dd HH:mm:ss").isValid());
    EXPECT_TRUE(newest["resources"].is_array());

    // The newest message is the last one Ala has received, so nothing is newer than its id.
    const Json fresh =
        Ask("CheckForNewMessage", {{"user", ala.toUtf8()}, {"last_message", newest["id"].get<std::string>().c_str()}})
            .Data();
    EXPECT_TRUE(fresh.empty());
    const Json all = Ask("CheckForNewMessage", {{"user", ala.toUtf8()}, {"last_message", "0"}}).Data();
    // From id 0 on, Ala gets the 13 messages that Bob wrote and none of her own.
    ASSERT_EQ(all.size(), 13u);
    // "from_user" is an id in this answer, whereas in a page it is a name and the id stands in
    // "from_user_id".
    EXPECT_EQ(all[0]["from_user"], bob.toStdString());
    // New messages come oldest first, the opposite of a page. The ids are compared as numbers
    // because as strings "10" would sort before "9".
    EXPECT_LT(std::stoll(all[0]["id"].get<std::string>()), std::stoll(all[1]["id"].get<std::string>()));
}

TEST_F(MessageTest, MessagesCountInTheSendersSpaceAndAFullSpaceAnswersMinusOne) {
    // Leaves ten bytes free, of which the first message takes five. The used space of 9,995
    // includes those five, and "messages_space" shows them once more on their own.
    ASSERT_EQ(Upload(bob, "x", kSpace - 10).Code(), 100);
    EXPECT_EQ(Write(bob, ala, "12345").Code(), 200);
    EXPECT_EQ(Ask("GetCloudStatus", {{"id", bob.toUtf8()}}).Data(),
              (Json{{"maxSpace", "10000"}, {"space", "9995"}, {"messages_space", "5"}}));
    // Six bytes no longer fit into the remaining five. This refusal has status 200 and is told by
    // Code alone.
    const Answer full = Write(bob, ala, "123456");
    EXPECT_EQ(full.status, 200);
    EXPECT_EQ(full.Code(), -1);
    EXPECT_EQ(Write(ala, bob, "the receiver's space is its own").Code(), 200);
    // Bob's first message and Ala's reply; the refused one is not counted.
    EXPECT_EQ(Listed("GetMyConversations", ala)[0]["counter"], "2");
}

TEST_F(MessageTest, OnlyFriendsAreWrittenToWithAJpegAndTheirOwnResources) {
    ASSERT_EQ(Upload(ala, "table", 10).Code(), 100);
    ASSERT_EQ(Upload(ewa, "table", 10).Code(), 100);
    const QByteArray own = Only("GetMyResources", ala).toUtf8();
    const QByteArray others = Only("GetMyResources", ewa).toUtf8();
    // The opening bytes are those of a JPEG and the rest is plain text, which is enough for the
    // message to be accepted.
    const QByteArray jpeg("\xff\xd8\xff\xe0 picture", 12);
    struct Case {
        const char* name;
        QString to;
        QList<Field> more;
        int status;
    };
    // The first four cases each break one rule and must store nothing, which the size of the page
    // confirms later. The last one combines an own resource with a picture and is the message that
    // the rest of the test reads.
    for (const auto& [name, to, more, status] : {
             Case{"to a stranger", ewa, {}, 403},
             Case{"to oneself", ala, {}, 400},
             Case{"with a picture that is no JPEG", bob, {{"file", "\x89PNG", true}}, 413},
             Case{"with another's resource", bob, {{"resources[]", others}}, 404},
             Case{"with a picture and an own resource", bob, {{"resources[]", own}, {"file", jpeg, true}}, 200},
         }) {
        EXPECT_EQ(Write(ala, to, "hej", more).status, status) << name;
    }
    // Read from Bob's side, so the resource and the picture have reached the receiver.
    const Json message = Page(bob, ala, 10, 0)[0];
    EXPECT_EQ(message["resources"][0]["id"], own.toStdString());
    const std::string picture = message["sentenceFile"];
    EXPECT_EQ(Get(picture), jpeg);
    EXPECT_EQ(Page(bob, ala, 10, 0).size(), 1u);

    // The message is named by its id alone. Deleting it empties the conversation and removes the
    // picture, and a second attempt finds nothing.
    EXPECT_EQ(Ask("ForceDeleteMessage", {{"id", QByteArray::fromStdString(message["id"])}}, "/").Code(), 200);
    EXPECT_EQ(Ask("ForceDeleteMessage", {{"id", QByteArray::fromStdString(message["id"])}}, "/").status, 404);
    EXPECT_TRUE(Page(bob, ala, 10, 0).empty());
    EXPECT_EQ(Get(picture), "");
}

TEST_F(MessageTest, TheSimpleFormReachesTheSameConversation) {
    // In this form the sender is "id" and the receiver "to_user" without brackets, and it is sent
    // to the root instead of /ruvo/. The message must still turn up in the page that the other
    // form fills.
    EXPECT_EQ(Ask("AddMessage",
                  {{"id", bob.toUtf8()},
                   {"to_user", ala.toUtf8()},
                   {"title", "Hej"},
                   {"content", "Co słychać?"},
                   {"type", "1"}},
                  "/")
                  .Code(),
              200);
    const Json message = Page(ala, bob, 10, 0)[0];
    EXPECT_EQ(message["title"], "Hej");
    EXPECT_EQ(message["content"], "Co słychać?");
}

TEST_F(CommunityTest, APhotoSentAsAFilePartIsTheAvatarThatFriendsFetch) {
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + "pixels";
    EXPECT_EQ(Ask("AddAvatar", {{"id", ala.toUtf8()}, {"photo", png, true}}).Code(), 100);
    // The refused picture must not replace the first one, which Bob still downloads below.
    EXPECT_GE(Ask("AddAvatar", {{"id", ala.toUtf8()}, {"photo", "GIF89a", true}}).status, 400);

    const Json contacts = Ask("GetMyFriends", {{"cid", bob.toUtf8()}}, "/").Data();
    ASSERT_EQ(contacts.size(), 1u);
    // The avatar is a bare file name, to be looked up under files/contacts/, unlike the "url" of a
    // resource's file, which already contains its folder.
    EXPECT_EQ(Get("files/contacts/" + contacts[0]["avatar"].get<std::string>()), png);
}

}  // namespace
}  // namespace ovra::test
