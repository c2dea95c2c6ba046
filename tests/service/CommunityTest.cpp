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

constexpr qint64 kSpace = 10'000;
constexpr int kWaitMs = 15'000;

struct Answer {
    int status = 0;
    Json body;

    [[nodiscard]] int Code() const { return body.value("Code", -999); }
    [[nodiscard]] Json Data() const { return body.value("Data", Json()); }
};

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
        fields.append(Field{"apikey", "key"});
        QByteArray body;
        QByteArray type = "application/x-www-form-urlencoded";
        if (std::ranges::any_of(fields, &Field::isFile)) {
            type = "multipart/form-data; boundary=XyZ";
            for (const auto& [name, value, isFile] : fields) {
                body += "--XyZ\r\nContent-Disposition: form-data; name=\"" + name.toUtf8() + '"' +
                        (isFile ? "; filename=\"" + name.toUtf8() + ".dat\"" : QByteArray()) + "\r\n\r\n" + value +
                        "\r\n";
            }
            body += "--XyZ--\r\n";
        } else {
            for (const auto& [name, value, isFile] : fields) {
                body +=
                    (body.isEmpty() ? "" : "&") + QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
            }
        }
        const QByteArray reply =
            Exchange("POST " + base + "api/get?method=" + method.toUtf8() + " HTTP/1.1\r\nContent-Type: " + type +
                     "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        const qsizetype end = reply.indexOf("\r\n\r\n");
        return {reply.mid(9, 3).toInt(), Json::parse(reply.sliced(end + 4).toStdString(), nullptr, false)};
    }

    QByteArray Exchange(const QByteArray& request) const {
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", QUrl(service->Url()).port());
        EXPECT_TRUE(socket.waitForConnected(kWaitMs));
        socket.write(request);
        socket.waitForDisconnected(kWaitMs);
        return socket.readAll();
    }

    /// The body of a download, or an empty one when it failed.
    QByteArray Get(const std::string& address) const {
        const QByteArray reply = Exchange("GET /ruvo/" + QByteArray::fromStdString(address) + " HTTP/1.1\r\n\r\n");
        return reply.startsWith("HTTP/1.1 200") ? reply.sliced(reply.indexOf("\r\n\r\n") + 4) : QByteArray();
    }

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

    QString Only(const char* method, const QString& account) {
        const Json list = Listed(method, account);
        EXPECT_EQ(list.size(), 1u) << method;
        return list.empty() ? QString() : QString::fromStdString(list[0]["id"].get<std::string>());
    }

    qsizetype StoredFiles() const {
        qsizetype count = 0;
        for (QDirIterator files(folder.filePath("service/files"), QDir::Files, QDirIterator::Subdirectories);
             files.hasNext(); files.next()) {
            ++count;
        }
        return count;
    }

    QTemporaryDir folder;
    service::ServiceOptions options{folder.filePath("service"), folder.filePath("vocabulary"), "key", 0, kSpace};
    std::optional<Service> service{std::in_place, options};
    QString ala, bob, ewa;
};

TEST_F(CommunityTest, AnUploadIsListedCountedAndDownloadedByAnAddressOfItsOwn) {
    const QByteArray bytes("\x1f\x8b package \0 bytes", 18);
    ASSERT_EQ(Upload(ala, bytes, 500).Code(), 100);
    ASSERT_EQ(Upload(ala, bytes, 10).Code(), 100);

    const Json mine = Listed("GetMyResources", ala);
    ASSERT_EQ(mine.size(), 2u);
    const Json& first = mine[0];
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
    EXPECT_NE(mine[1]["files"][0]["url"], address);
    EXPECT_EQ(Ask("GetCloudStatus", {{"id", ala.toUtf8()}}).Data(),
              (Json{{"maxSpace", "10000"}, {"space", "518"}, {"messages_space", "0"}}));
    EXPECT_TRUE(Listed("GetMyResources", bob).empty());
}

TEST_F(CommunityTest, AnUploadThatDoesNotFitIsRefusedAndLeavesNothingBehind) {
    ASSERT_EQ(Upload(ala, "abc", kSpace - 100).Code(), 100);
    const QByteArray large(10 * 1024 * 1024, 'x');
    struct Case {
        const char* name;
        QByteArray bytes;
        qint64 size;
        int status;
    };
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
    EXPECT_EQ(Upload(ala, "abc", 100).Code(), 100);
    EXPECT_EQ(Listed("GetMyResources", ala).size(), 2u);
    EXPECT_EQ(StoredFiles(), 2);
}

TEST_F(CommunityTest, BadInputIsRefusedBeforeAnythingIsStored) {
    struct Case {
        const char* name;
        const char* method;
        QList<Field> fields;
    };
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
        EXPECT_GE(answer.status, 400) << name;
        EXPECT_TRUE(answer.body.contains("Message")) << name;
    }
    const QByteArray cut = "--b\r\nContent-Disposition: form-data; name=\"id\"\r\n\r\n1\r\n";
    EXPECT_TRUE(Exchange("POST /ruvo/api/get?method=GetMyResources HTTP/1.1\r\nContent-Type: multipart/form-data; "
                         "boundary=b\r\nContent-Length: " +
                         QByteArray::number(cut.size()) + "\r\n\r\n" + cut)
                    .startsWith("HTTP/1.1 400"));
    EXPECT_EQ(StoredFiles(), 0);
}

TEST_F(CommunityTest, ASymbolsFilesKeepTheirOrderAndRoles) {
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
    const QString ewaKey = service->CreateAccount("Ewa").friendKey;
    struct Case {
        QByteArray key;
        int code;
        QString message;
    };
    for (const auto& [key, code, message] : {
             Case{"nonsense", 404, "ERR_NO_CLIENTS_WITH_KEY"},
             Case{service->CreateAccount("Ala").friendKey.toUtf8(), 403, "ERR_OWN_KEY"},
             Case{' ' + ewaKey.toLower().toUtf8(), 200, "OK"},
         }) {
        const Answer answer = Ask("AddFriend", {{"client_key", key}, {"cid", ala.toUtf8()}}, "/");
        EXPECT_EQ(answer.status, 200) << key.toStdString();
        EXPECT_EQ(answer.Code(), code) << key.toStdString();
        EXPECT_EQ(answer.body["Message"], message.toStdString());
    }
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
    EXPECT_EQ(Ask("GetAllClients", {{"id", ewa.toUtf8()}}, "/").Data(),
              (Json::array({{{"id", ala.toStdString()}, {"name", "Ala"}}})));

    EXPECT_EQ(Ask("DeleteFriend", {{"cid1", ewa.toUtf8()}, {"cid2", ala.toUtf8()}}, "/").Code(), 200);
    EXPECT_THAT(friends(ala), testing::ElementsAre("Bob"));
    EXPECT_TRUE(friends(ewa).empty());
}

TEST_F(CommunityTest, ASharedResourceIsOfferedAcceptedAndOutlivesItsOwnersCopy) {
    ASSERT_EQ(Upload(ala, "table", 300).Code(), 100);
    const QString table = Only("GetMyResources", ala);
    const QByteArray id = table.toUtf8();

    EXPECT_EQ(Ask("ShareResource", {{"rID", id}, {"users[]", ewa.toUtf8()}}).status, 404);
    EXPECT_EQ(Ask("ShareResource", {{"rID", id}, {"users[]", bob.toUtf8()}, {"users[]", bob.toUtf8()}}).Code(), 100);
    EXPECT_EQ(Only("GetSharedWithMeNoAccepted", bob), table);
    EXPECT_TRUE(Listed("GetSharedWithMe", bob).empty());
    EXPECT_EQ(Ask("GetCloudStatus", {{"id", bob.toUtf8()}}).Data()["space"], "0");

    EXPECT_EQ(Ask("AcceptShared", {{"resourceID", id}, {"userID", bob.toUtf8()}}).Code(), 100);
    EXPECT_TRUE(Listed("GetSharedWithMeNoAccepted", bob).empty());
    EXPECT_EQ(Only("GetSharedWithMe", bob), table);
    EXPECT_EQ(Ask("GetCloudStatus", {{"id", bob.toUtf8()}}).Data()["space"], "300");
    EXPECT_EQ(Ask("AcceptShared", {{"resourceID", id}, {"userID", bob.toUtf8()}}).status, 404);

    EXPECT_EQ(Ask("DeleteResource", {{"userID", bob.toUtf8()}, {"resourceID", id}}).status, 404);
    EXPECT_EQ(Ask("DeleteResource", {{"userID", ala.toUtf8()}, {"resourceID", id}}).Code(), 100);
    EXPECT_TRUE(Listed("GetMyResources", ala).empty());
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
    EXPECT_EQ(Ask("AcceptShared", {{"resourceID", id}, {"userID", bob.toUtf8()}}).status, 507);
    EXPECT_EQ(Only("GetSharedWithMeNoAccepted", bob), QString::fromUtf8(id));
    EXPECT_EQ(Ask("DeclineShared", {{"resourceID", id}, {"userID", bob.toUtf8()}}).Code(), 100);
    EXPECT_TRUE(Listed("GetSharedWithMeNoAccepted", bob).empty());
    EXPECT_EQ(Only("GetMyResources", ala), QString::fromUtf8(id));
}

}  // namespace
}  // namespace ovra::test
