/*
 * Runs a complete Service on a temporary state folder and talks to it over HTTP, as a client
 * would. Most requests go through Ask, which posts a form with the key and parses the answer;
 * tests about exact paths write to a socket instead. What was kept is checked through later
 * requests, the SQLite file and the files on disk. Several tests replace the running service by a
 * new one on the same folder, so what they read afterwards must have come from storage.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>

#include "framework/net/ServerAnswer.h"
#include "platform/HttpClient.h"
#include "service/Service.h"
#include "support/framework/FrameworkBench.h"

namespace ovra::test {
namespace {

using service::Service;

class ServiceTest : public FrameworkBench {
protected:
    // The form is taken by value because the key is added to it. The method's name travels in the
    // query and the fields in the body. The wait goes through StepUntil, so the request can
    // progress while the test stands here.
    QByteArray Post(const QString& method, Form form, const QString& key = "key") {
        form.append({"apikey", key});
        const RequestHandle request = http.Post(running->Url() + "/ruvo/api/get?method=" + method, form);
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
        return request->Bytes();
    }

    // An answer that cannot be parsed becomes a default ServerAnswer, so tests can compare its
    // fields without unpacking an optional.
    ServerAnswer Ask(const QString& method, const Form& form, const QString& key = "key") {
        return ServerAnswer::Parse(Post(method, form, key)).value_or(ServerAnswer());
    }

    // Opens the database file a second time, beside the running service. It reads the first column
    // of the first row, so the query has to yield at least one row, as a COUNT does.
    int Stored(const char* sql) {
        return service::Database(options.stateFolder + "/service.sqlite").Run(sql)[0][0].toInt();
    }

    // Has to stay above the service, which is constructed from it. The last value is the key that
    // Post sends unless told otherwise.
    service::ServiceOptions options{folder.filePath("service"), folder.filePath("vocabulary"), "key"};
    // Calling emplace destroys the old service before it constructs the next, so two of them do
    // not share the folder during a restart.
    std::optional<Service> running{options};
    HttpClient http;
};

TEST_F(ServiceTest, ALoginKeepsItsAccountWhateverItsLetters) {
    const QString login = "Żaneta'); DROP TABLE accounts; --+";
    const ServerAnswer first = Ask("GetMyInfo", {{"login", login}});
    running.emplace(options);

    EXPECT_EQ(first.code, 200);
    EXPECT_EQ(AsText(first.data["name"]), login);
    // Comparing all of the data, and not just the id, shows that a second login after the restart
    // finds the same account instead of making another.
    EXPECT_EQ(Ask("GetMyInfo", {{"login", login}}).data, first.data);
    EXPECT_NE(Ask("GetMyInfo", {{"login", "Ola"}}).data["id"], first.data["id"]);
}

TEST_F(ServiceTest, TheNameAndThePhotoAreKeptUnderTheAccount) {
    const QString id = AsText(Ask("GetMyInfo", {{"login", "ola"}}).data["id"]).value_or("");
    const QString other = AsText(Ask("GetMyInfo", {{"login", "ala"}}).data["id"]).value_or("");
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + "+/=\0rest";
    EXPECT_EQ(Ask("ChangeName", {{"id", id}, {"name", "Ola & <b>Zosia</b>"}}).code, 100);
    EXPECT_EQ(Ask("AddAvatar", {{"id", id}, {"photo", QString::fromLatin1(png.toBase64())}}).code, 100);
    // The second photo must replace the first: one row and one file are expected below, holding
    // the newer bytes.
    EXPECT_EQ(Ask("AddAvatar", {{"id", id}, {"photo", QString::fromLatin1((png + "newer").toBase64())}}).code, 100);
    running.emplace(options);

    EXPECT_EQ(AsText(Ask("GetMyInfo", {{"login", "ola"}}).data["name"]), "Ola & <b>Zosia</b>");
    EXPECT_EQ(AsText(Ask("GetMyInfo", {{"login", "ala"}}).data["name"]), "ala");
    const auto photos =
        service::Database(options.stateFolder + "/service.sqlite").Run("SELECT account, file FROM avatars");
    ASSERT_EQ(photos.size(), 1);
    EXPECT_EQ(photos[0][0], id);
    // The database keeps the photo's path relative to the state folder.
    QFile photo(options.stateFolder + '/' + photos[0][1]);
    ASSERT_TRUE(photo.open(QIODevice::ReadOnly));
    EXPECT_EQ(photo.readAll(), png + "newer");
    // The first photo's file went with it.
    EXPECT_EQ(QFileInfo(photo).dir().entryList(QDir::Files).size(), 1);
    EXPECT_NE(id, other);
}

TEST_F(ServiceTest, ItsFolderIsForItsUserAlone) {
    running.reset();
    // As an earlier version left them, beside a file that is not the service's.
    const QString old = options.stateFolder + "/files/icons/0123456789abcdef0123456789abcdef.png";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(old).path()));
    for (const QString& path : {old, options.stateFolder + "/service.sqlite", options.stateFolder + "/notes.txt"}) {
        QFile file(path);
        // Opening for writing creates the file or empties it. SQLite takes an empty file for a new
        // database, so the service can start on this one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Grants reading to everybody, which the next start has to take back for the service's own
        // files.
        file.setPermissions(file.permissions() | QFile::ReadOther);
    }
    running.emplace(options);
    const QString id = AsText(Ask("GetMyInfo", {{"login", "ola"}}).data["id"]).value_or("");
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + "photo";
    ASSERT_EQ(Ask("AddAvatar", {{"id", id}, {"photo", QString::fromLatin1(png.toBase64())}}).code, 100);

    // Qt reports the rights of the owner and of the current user as separate flags, so an exact
    // comparison needs both sets. Folders also need the execute right, without which they cannot
    // be entered.
    constexpr QFile::Permissions kFile = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    constexpr QFile::Permissions kFolder = kFile | QFile::ExeOwner | QFile::ExeUser;
    QStringList seen;
    QDirIterator entries(options.stateFolder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        if (entry.fileName() != "notes.txt") {
            seen.append(QDir(options.stateFolder).relativeFilePath(entry.filePath()));
            EXPECT_EQ(entry.permissions(), entry.isDir() ? kFolder : kFile) << seen.back().toStdString();
        }
    }
    // The iterator lists what is inside the folder but not the folder itself, which therefore
    // needs its own check.
    EXPECT_EQ(QFileInfo(options.stateFolder).permissions(), kFolder);
    EXPECT_TRUE(QFileInfo(options.stateFolder + "/notes.txt").permissions() & QFile::ReadOther);
    // Without this, a walk that found nothing would pass, since the permissions are compared
    // inside the loop.
    EXPECT_THAT(seen, testing::IsSupersetOf({QString("service.sqlite"), QString("files/icons"),
                                             QDir(options.stateFolder).relativeFilePath(old)}));
    EXPECT_TRUE(std::ranges::any_of(seen, [](const QString& path) { return path.startsWith("files/contacts/"); }));
}

TEST_F(ServiceTest, ANameOrPhotoForNoAccountOrOfTheWrongFormIsRefused) {
    const QString id = AsText(Ask("GetMyInfo", {{"login", "ola"}}).data["id"]).value_or("");
    const QString png = QString::fromLatin1(QByteArray("\x89PNG\r\n\x1a\n", 8).toBase64());
    struct Case {
        QString method;
        Form form;
        int code;
    };
    // An id that is well formed but belongs to no account gives 404, while a malformed or missing
    // field gives 400. The GIF row is valid base64, so it is the decoded content that is refused
    // there.
    for (const auto& [method, form, code] : {
             Case{"ChangeName", {{"id", "999"}, {"name", "Ewa"}}, 404},
             Case{"ChangeName", {{"id", id + " OR 1=1"}, {"name", "Ewa"}}, 400},
             Case{"ChangeName", {{"id", id}}, 400},
             Case{"ChangeName", {{"id", id}, {"name", QString(51, u'x')}}, 400},
             Case{"AddAvatar", {{"id", "999"}, {"photo", png}}, 404},
             Case{"AddAvatar", {{"id", id}, {"photo", QString::fromLatin1(QByteArray("GIF89a").toBase64())}}, 400},
             Case{"AddAvatar", {{"id", id}, {"photo", "not base64!"}}, 400},
         }) {
        EXPECT_EQ(Ask(method, form).code, code) << method.toStdString() << " " << form.constLast().second.toStdString();
    }
    // The refused requests must not have left anything behind, neither a photo nor a changed name.
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM avatars"), 0);
    EXPECT_EQ(AsText(Ask("GetMyInfo", {{"login", "ola"}}).data["name"]), "ola");
}

TEST_F(ServiceTest, TheDatabaseIsSentOnlyForAnotherHash) {
    WriteFile(options.vocabularyFolder + "/database.json", R"({"Hash":"abc","Data":{}})");
    // The hash "ab" is a mere beginning of the stored "abc", so the comparison has to cover the
    // whole value. Code 200 brings the data, and 100 says that the client already has it.
    for (const auto& [hash, code] : {std::pair{"", 200}, {"ab", 200}, {"abc", 100}}) {
        EXPECT_EQ(Ask("GetData", {{"hash", hash}}).code, code) << hash;
    }
}

TEST_F(ServiceTest, ABadRequestIsRefusedAndChangesNothing) {
    EXPECT_EQ(Ask("GetMyInfo", {{"login", "Ola"}}, "wrong").code, 403);
    EXPECT_EQ(Ask("Unknown", {}).code, 404);
    EXPECT_EQ(Ask("GetMyInfo", {}).code, 400);
    EXPECT_EQ(Ask("Statistics", {{"statistics", "[oops"}}).code, 400);
    // The value alone fills the largest body, so the field's name and the key push the request
    // over it.
    EXPECT_EQ(Ask("AddErrorInfo", {{"forms[]", QString(Service::kLargestBody, u'x')}}).code, 413);

    EXPECT_EQ(Stored("SELECT (SELECT COUNT(*) FROM accounts) + (SELECT COUNT(*) FROM reports)"), 0);
    EXPECT_THROW(Service({options.stateFolder, {}, ""}), std::runtime_error);
}

TEST_F(ServiceTest, ReportsAreStoredWithinTheirBound) {
    // The answer is a bare number and not the usual object, so Post is used in place of Ask. Equal
    // reports are not merged: both are counted and stored.
    EXPECT_EQ(Post("AddErrorInfo", {{"forms[]", "same"}, {"forms[]", "same"}}), "2");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Ask("Statistics", {{"statistics", "[\"" + QString(3'000'000, u'x') + "\"]"}}).code, 100);
    }
    // All four were accepted, yet two remain. Each takes 3,000,004 characters, so two make about 6
    // million and a third would make 9, which is over the bound. The error reports are still
    // there, so trimming one kind leaves the other alone.
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM reports WHERE kind = 'statistics'"), 2);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM reports WHERE kind = 'error'"), 2);
}

TEST_F(ServiceTest, NoRequestReadsOutsideThePictureFolder) {
    WriteFile(options.vocabularyFolder + "/images/50/P1_a.png", "picture");
    WriteFile(options.vocabularyFolder + "/secret.png", "secret");
    // The request line is written by hand so that dots and percent signs reach the server exactly
    // as spelled. waitForDisconnected first completes the connection and sends what is buffered,
    // then returns when the server closes. It runs no event loop on this thread, so the service
    // has to answer from another.
    const auto get = [&](const QByteArray& target) {
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", QUrl(running->Url()).port());
        socket.write("GET " + target + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
        socket.waitForDisconnected();
        return socket.readAll();
    };

    // Shows that the folder is served at all, so the 404 answers below are not simply due to a
    // wrong path.
    EXPECT_TRUE(get("/images/50/P1_a.png").endsWith("picture"));
    for (const char* target :
         {"/images/50/../../secret.png", "/images/50/%2e%2e%2f%2e%2e%2fsecret.png", "/images/../secret.png"}) {
        EXPECT_TRUE(get(target).startsWith("HTTP/1.1 404")) << target;
    }
}

TEST_F(ServiceTest, EachRouteTakesOnlyItsOwnMethodsAndShape) {
    const QByteArray longest(100, 'n');
    // Files are also created under names that must be refused. A 404 for them then comes from the
    // shape of the path and not from a missing file. Names of 100 characters are served and of 101
    // are not.
    for (const QByteArray& path :
         QByteArrayList{"/images/50/P1_a.png", "/images/1000/x-Y_9.png", "/images/5/" + longest + ".png",
                        "/images/5/" + longest + "n.png", "/images/12345/P1_a.png", "/images/50/P1.a.png",
                        "/images/50/P1_a.PNG", "/images/50/sub/P1_a.png"}) {
        WriteFile(options.vocabularyFolder + path, "picture");
    }
    const auto ask = [&](const QByteArray& request) {
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", QUrl(running->Url()).port());
        // The zero length keeps POST and PUT from being turned down for a missing length before
        // their route is looked at.
        socket.write(request + " HTTP/1.1\r\nHost: localhost\r\nContent-Length: 0\r\n\r\n");
        socket.waitForDisconnected();
        return socket.readAll();
    };

    struct Case {
        QByteArray request;
        QByteArray status;
        QByteArray end = {};
    };
    // P2_b.png has an acceptable name but no file, so it shows the answer for a missing picture.
    // "%50%31" stands for "P1", whose picture exists, yet an encoded path is not served. The last
    // row passes the routing and fails on the missing key, which proves that "/api/get" is a route
    // too.
    for (const auto& [request, status, end] : {
             Case{"GET /images/50/P1_a.png", "200", "\r\nContent-Type: image/png\r\n\r\npicture"},
             Case{"GET /images/1000/x-Y_9.png?v=2", "200", "picture"},
             Case{"GET /images/5/" + longest + ".png", "200", "picture"},
             Case{"HEAD /images/50/P1_a.png", "200", "\r\nContent-Length: 7\r\nContent-Type: image/png\r\n\r\n"},
             Case{"GET /images/50/P2_b.png", "404", R"({"Code":404,"Message":"There is no such picture","Data":null})"},
             Case{"GET /images/5/" + longest + "n.png", "404"},
             Case{"GET /images/12345/P1_a.png", "404"},
             Case{"GET /images/50/P1.a.png", "404"},
             Case{"GET /images/50/P1_a.PNG", "404"},
             Case{"GET /images/50/sub/P1_a.png", "404"},
             Case{"GET /images/50/P1_a.png/", "404"},
             Case{"GET /images//P1_a.png", "404"},
             Case{"GET //images/50/P1_a.png", "404"},
             Case{"GET /images/50/%50%31_a.png", "404"},
             Case{"GET /images/50/P1_a.png%00", "404"},
             Case{"GET /images/50/P1_\xc4\x85.png", "400"},
             Case{"POST /images/50/P1_a.png", "404"},
             Case{"DELETE /images/50/P1_a.png", "404"},
             Case{"GET /api/get?method=CheckVersion", "404"},
             Case{"PUT /ruvo/api/get?method=CheckVersion", "404"},
             Case{"POST /api/get/?method=CheckVersion", "404"},
             Case{"POST /api/get?method=CheckVersion", "400",
                  R"({"Code":400,"Message":"The field apikey is missing","Data":null})"},
         }) {
        const QByteArray reply = ask(request);
        EXPECT_TRUE(reply.startsWith("HTTP/1.1 " + status + ' '))
            << request.toStdString() << ": " << reply.toStdString();
        EXPECT_TRUE(reply.endsWith(end)) << request.toStdString() << ": " << reply.toStdString();
        // Checks both directions: the picture's bytes must come with each successful GET, and must
        // not come with an error or a HEAD.
        EXPECT_EQ(reply.endsWith("\r\n\r\npicture"), status == "200" && !request.startsWith("HEAD"))
            << request.toStdString();
    }
}

TEST_F(ServiceTest, TakesTheMultipartFormsThatQtMakes) {
    const QString id = running->CreateAccount("Ola").id;
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    const auto add = [&](const QString& name, const QByteArray& value, bool isFile = false) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       "form-data; name=\"" + name + '"' + (isFile ? "; filename=\"" + name + ".dat\"" : ""));
        if (isFile) {
            part.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
        }
        part.setBody(value);
        form->append(part);
    };
    // The explicit length keeps the zero byte inside the data. Its 14 bytes match the resourceSize
    // field sent below and the size listed at the end.
    const QByteArray bytes("\x1f\x8b\r\n--\0package", 14);
    // The first pair fixes the type of the list, so the other values are converted to QByteArray
    // as well.
    for (const auto& [name, value] :
         {std::pair{"id", id.toUtf8()}, {"name", "Dom"}, {"description", "a + b"}, {"type", "1"}}) {
        add(name, value);
    }
    add("resource", bytes, true);
    for (const auto& [name, value] :
         {std::pair{"fileName", "Tablica"}, {"fileType", "4"}, {"resourceSize", "14"}, {"apikey", "key"}}) {
        add(name, value);
    }
    QNetworkAccessManager network;
    QNetworkReply* reply =
        network.post(QNetworkRequest(QUrl(running->Url() + "/ruvo/api/get?method=AddSingleResource")), form);
    // The form has to live as long as the request reads from it. As a child of the reply it is
    // deleted together with it.
    form->setParent(reply);
    ASSERT_TRUE(StepUntil([&] { return reply->isFinished(); }));
    EXPECT_EQ(ServerAnswer::Parse(reply->readAll()).value_or(ServerAnswer()).code, 100);
    reply->deleteLater();

    const ServerAnswer listed = Ask("GetMyResources", {{"id", id}});
    // Unlike in a URL-encoded form, a plus sign in a multipart field stands for itself and must
    // not turn into a space.
    EXPECT_EQ(AsText(listed.data[0]["description"]), "a + b");
    EXPECT_EQ(AsText(listed.data[0]["size"]), "14");
}

}  // namespace
}  // namespace ovra::test
