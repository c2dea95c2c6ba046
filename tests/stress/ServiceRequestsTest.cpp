/*
 * Sends randomly altered POST requests over real sockets to a service running in the test's own
 * process, and checks that it survives them. Each round copies a well-formed sample, may alter its
 * fields, encodes it, may damage the body or the whole request, and passes it to `Exchange`, which
 * waits for the service to close the connection. After the rounds an unaltered request must still
 * be answered, the folder must hold no stray files and memory must not have grown too far. The
 * fixture owns the folder, the service and the source of chance that the rounds share.
 */
#include <iostream>

#include <QDirIterator>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/socket.h>

#include "service/Service.h"
#include "support/stress/Stress.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// Mutated requests to the web service: heads, multipart bodies and fields. The sanitizers watch for the faults, the
// socket's deadline for hangs, the allocator for growth and a look at the folder for files written out of place.
namespace ovra::test {
namespace {

// Holds for each wait by itself, not for a whole exchange: connecting, writing and closing may
// take this long each.
constexpr int kDeadlineMs = 15'000;
/// What the service may keep after the requests, its database and files aside: the requests are a few kilobytes each.
constexpr std::size_t kMostGrowth = std::size_t{256} << 20;

// Answers 0 without AddressSanitizer. The test's last check then compares 0 with the limit and
// passes, so growth is measured in sanitizer builds alone.
std::size_t AllocatedBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return 0;
#endif
}

// `isFile` adds a file name and a content type in `Multipart` and rules out the urlencoded form;
// `Encoded` ignores it.
struct Field {
    QByteArray name;
    QByteArray value;
    bool isFile = false;
};

// The fields are a list, not a map, because their order is kept and a name may come twice, as
// "users[]" does.
struct Sample {
    QByteArray method;
    QList<Field> fields;
};

// Nothing is escaped, so a mutated name with a quote or a line break in it reaches the part's
// header as it is. The field id=1 with the boundary B gives the lines --B, the disposition, an
// empty one, 1, and then --B--.
QByteArray Multipart(const QList<Field>& fields, const QByteArray& boundary) {
    QByteArray body;
    for (const auto& [name, value, isFile] : fields) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + '"' +
                (isFile ? "; filename=\"" + name + ".dat\"\r\nContent-Type: application/octet-stream" : "") +
                "\r\n\r\n" + value + "\r\n";
    }
    return body + "--" + boundary + "--\r\n";
}

// Percent-encoding keeps a mutated "&" or "=" inside its field, so damage to the separators comes
// only from mutating the finished body or request. "users[]" with the value 2 becomes
// users%5B%5D=2.
QByteArray Encoded(const QList<Field>& fields) {
    QByteArray body;
    for (const auto& [name, value, isFile] : fields) {
        body += (body.isEmpty() ? "" : "&") + QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

// The length is counted from the body as given. A body damaged before this call still matches its
// length; only damage to the result can make the two disagree.
QByteArray Request(const QByteArray& method, const QByteArray& type, const QByteArray& body) {
    return "POST /ruvo/api/get?method=" + method + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

class ServiceRequestsTest : public testing::Test {
protected:
    ServiceRequestsTest() {
        const QString ala = service->CreateAccount("Ala").id;
        const QString bob = service->CreateAccount("Bob").id;
        service->MakeFriends({ala, bob});
        WriteCatalogue();
    }

    // Opening with WriteOnly truncates, so a later call replaces the file with the same contents.
    // ASSERT_TRUE needs a function that returns void, which is why this cannot stand in the
    // constructor itself.
    void WriteCatalogue() const {
        QDir().mkpath(options.vocabularyFolder);
        QFile file(options.vocabularyFolder + "/catalogue.json");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"Hash":")" + QByteArray(64, 'a') +
                   R"(","Languages":{"pl":[{"name":"T","resources":[{"name":"a","description":"b","type":1,)"
                   R"("icon":"images/150/x.png","fileName":"Tablica","json":"{}"}]}]}})");
    }

    /// Sends the bytes and waits until the service has answered and closed, or closed alone.
    void Exchange(const QByteArray& request, bool closeSending, int round) {
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", QUrl(service->Url()).port());
        ASSERT_TRUE(socket.waitForConnected(kDeadlineMs)) << round;
        socket.write(request);
        // Ends when all is sent, or when a wait fails. The service may refuse a damaged request
        // and close before it has read everything, and that is no failure here.
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kDeadlineMs)) {
        }
        if (closeSending) {
            // A length that the body never reaches would otherwise keep the service waiting for the rest.
            ::shutdown(static_cast<int>(socket.socketDescriptor()), SHUT_WR);
        }
        // The service may have closed during the writing already. waitForDisconnected answers
        // false for an unconnected socket, which would then look like a hang.
        if (socket.state() != QAbstractSocket::UnconnectedState) {
            ASSERT_TRUE(socket.waitForDisconnected(kDeadlineMs))
                << "The service hangs in round " << round
                << " of OVRA_SEED=" << qEnvironmentVariableIntValue("OVRA_SEED");
        }
    }

    /// Every file below the test's folder that the service did not make in its own places.
    QStringList Misplaced() const {
        // Paths are matched relative to the test's folder and from end to end. A stored file must
        // have a name of 32 lowercase hex digits: state/files/icons/x.png would be reported.
        static const QRegularExpression kOwn(
            R"(^(state/service\.sqlite(-journal|-wal|-shm)?|state/files/(resources|icons|messages|contacts)/[0-9a-f]{32}\.(dat|png|jpg)|vocabulary/catalogue\.json)$)");
        QStringList misplaced;
        // Without the Hidden and System flags, dot files and special files such as pipes would be
        // passed over.
        for (QDirIterator files(folder.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QString path = QDir(folder.path()).relativeFilePath(files.next());
            if (!kOwn.match(path).hasMatch()) {
                misplaced.append(path);
            }
        }
        return misplaced;
    }

    // The order of these members matters: the options take their paths from the folder, and the
    // service is built from the options. Destruction runs backwards, so the service is gone before
    // its folder is removed.
    QTemporaryDir folder;
    service::ServiceOptions options{folder.filePath("state"), folder.filePath("vocabulary"), "key", 0, 64 * 1024};
    std::optional<service::Service> service{std::in_place, options};
    Chance chance;
};

TEST_F(ServiceRequestsTest, MutatedRequestsNeitherBreakNorStallTheServiceNorWriteOutOfPlace) {
    const QByteArray jpeg("\xff\xd8\xff\xe0 JFIF", 9);
    // The starting points, each with the key that the fixture gives the service. AddMessage comes
    // in two shapes, one with "to_user[]" and a file, one with a single "to_user".
    const QList<Sample> samples{
        {"AddSingleResource",
         {{"id", "1"},
          {"name", "Tablica"},
          {"description", "a\\nb"},
          {"type", "1"},
          {"resource", "\x1f\x8b bytes", true},
          {"fileName", "Tablica"},
          {"fileType", "4"},
          {"resourceSize", "300"},
          {"apikey", "key"}}},
        {"AddComplexResource",
         {{"id", "2"},
          {"name", "kot"},
          {"description", ""},
          {"type", "4"},
          {"files[0][resource]", "{}", true},
          {"files[0][fileName]", "Struktura piktogramu"},
          {"files[0][fileType]", "2"},
          {"files[1][resource]", "\x89PNG", true},
          {"files[1][fileName]", "Miniatura"},
          {"files[1][fileType]", "3"},
          {"resourceSize", "20"},
          {"apikey", "key"}}},
        {"AddMessage",
         {{"title", ""},
          {"content", "hej"},
          {"from_user", "1"},
          {"to_user[]", "2"},
          {"resources[]", "1"},
          {"file", jpeg, true},
          {"apikey", "key"}}},
        {"AddMessage",
         {{"id", "2"}, {"to_user", "1"}, {"title", "t"}, {"content", "c"}, {"type", "1"}, {"apikey", "key"}}},
        {"ShareResource", {{"rID", "1"}, {"users[]", "2"}, {"users[]", "1"}, {"apikey", "key"}}},
        {"AcceptShared", {{"resourceID", "1"}, {"userID", "2"}, {"apikey", "key"}}},
        {"DeclineShared", {{"userID", "2"}, {"resourceID", "1"}, {"apikey", "key"}}},
        {"DeleteResource", {{"userID", "1"}, {"resourceID", "2"}, {"apikey", "key"}}},
        {"AcceptAsMine", {{"resourceID", "1"}, {"userID", "1"}, {"apikey", "key"}}},
        {"GetResources", {{"language", "pl"}, {"apikey", "key"}}},
        {"SetMyGrade", {{"user", "1"}, {"resource", "1"}, {"grade", "4"}, {"apikey", "key"}}},
        {"GetMyGrade", {{"user", "1"}, {"resource", "1"}, {"apikey", "key"}}},
        {"GetCloudStatus", {{"apikey", "key"}, {"id", "1"}}},
        {"GetMyResources", {{"apikey", "key"}, {"id", "2"}}},
        {"GetSharedWithMe", {{"apikey", "key"}, {"id", "2"}}},
        {"GetMyFriends", {{"apikey", "key"}, {"cid", "1"}}},
        {"AddFriend", {{"client_key", "ABCDEF12"}, {"cid", "1"}, {"apikey", "key"}}},
        {"DeleteFriend", {{"cid1", "3"}, {"cid2", "1"}, {"apikey", "key"}}},
        {"CheckForNewMessage", {{"user", "1"}, {"last_message", "0"}, {"apikey", "key"}}},
        {"GetMyConversations", {{"apikey", "key"}, {"id", "1"}}},
        {"GetMessagesFromConversation",
         {{"from", "1"}, {"to", "2"}, {"range", "10"}, {"counter", "0"}, {"apikey", "key"}}},
        {"ForceDeleteMessage", {{"apikey", "key"}, {"id", "1"}}},
        {"GetMyInfo", {{"apikey", "key"}, {"login", "Ewa"}}},
    };
    // Taken once the service and the samples exist, so that they do not count as growth.
    const std::size_t allocated = AllocatedBytes();
    const int rounds = Rounds(2'000, 100'000);
    // A failed ASSERT in `Exchange` or `WriteCatalogue` leaves only that function, so the loop has
    // to look for it.
    for (int round = 1; round <= rounds && !HasFatalFailure(); ++round) {
        if (round % 10'000 == 0) {
            std::cout << "round " << round << std::endl;
        }
        // A copy, so that the changes of one round do not pile up in the next.
        Sample sample = chance.AnyOf(samples);
        // Decided before the fields change: a request that loses its only file below is still sent
        // as multipart.
        const bool multipart = chance.Below(2) == 0 || std::ranges::any_of(sample.fields, &Field::isFile);
        // Only the header gets the mutated boundary. The body is always built with the plain one,
        // so the service may then look for a boundary that never comes.
        const QByteArray boundary = chance.Below(10) == 0 ? chance.Mutated(QByteArray("----boundary7MA4YWxk"))
                                                          : QByteArray("----boundary7MA4YWxk");
        switch (chance.Below(4)) {
            case 0: {
                // A field's name or value.
                Field& field = sample.fields[chance.Below(sample.fields.size())];
                QByteArray& part = chance.Below(2) == 0 ? field.name : field.value;
                part = chance.Mutated(part);
                break;
            }
            case 1:
                // A field once more, or one fewer.
                if (chance.Below(2) == 0 || sample.fields.size() == 1) {
                    sample.fields.append(chance.AnyOf(sample.fields));
                } else {
                    sample.fields.removeAt(chance.Below(sample.fields.size()));
                }
                break;
            default:
                break;
        }
        const QByteArray type =
            multipart ? "multipart/form-data; boundary=" + boundary : "application/x-www-form-urlencoded";
        QByteArray body = multipart ? Multipart(sample.fields, "----boundary7MA4YWxk") : Encoded(sample.fields);
        // Drawn apart from the change to the fields, so a round may have both kinds of damage or
        // neither. 2 damages the body before its length is counted, 3 the finished request; 0 and
        // 1 leave both alone.
        const int where = chance.Below(4);
        if (where == 2) {
            body = chance.Mutated(body);
        }
        QByteArray request = Request(sample.method, type, body);
        if (where == 3) {
            // The head, or the whole; the lengths may no longer agree.
            request = chance.Mutated(request);
        }
        Exchange(request, where == 3, round);
        // A run of fewer than 5,000 rounds never gets here.
        if (round % 5'000 == 0) {
            // The catalogue changes now and then, as a new build would change it.
            WriteCatalogue();
        }
    }

    // The service must still work for an ordinary request. The answer stays readable after the
    // connection has closed, so it is read in one go.
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", QUrl(service->Url()).port());
    ASSERT_TRUE(socket.waitForConnected(kDeadlineMs));
    socket.write(Request("GetCloudStatus", "application/x-www-form-urlencoded", "id=1&apikey=key"));
    ASSERT_TRUE(socket.waitForDisconnected(kDeadlineMs));
    EXPECT_TRUE(socket.readAll().contains(R"("Code":100)"));
    EXPECT_EQ(Misplaced(), QStringList());
    EXPECT_LT(AllocatedBytes(), allocated + kMostGrowth);
}

}  // namespace
}  // namespace ovra::test
