/*
 * Tests requests, the download queue and the cache, the first two against a scripted server whose
 * replies can stall, break off or trickle. A test sets the replies, sends through ServerManager or
 * DownloadQueue, and steps the loop until the callback arrives. Note collects successes in
 * answers; Answer expects exactly one and empties the list for the next call. The server's list of
 * requests is not emptied between calls, so AwaitRequests goes by the total since the start of the
 * test.
 */
#include <QBuffer>
#include <QTemporaryDir>

#include "framework/net/DownloadQueue.h"
#include "framework/net/ServerAnswer.h"
#include "framework/net/ServerManager.h"
#include "support/framework/Drawings.h"
#include "support/framework/FrameworkBench.h"
#include "support/framework/ScriptedServer.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

class WebClientTest : public FrameworkBench {
protected:
    void Build(Scene& built) override {
        built.Add<ServerManager>(ServiceAccess{server.Url(), "secret"});
        built.Add<DownloadQueue>();
    }

    /// A callback of any kind, which notes its success.
    auto Note() {
        return [this](bool success, const auto&...) { answers.append(success); };
    }

    /// The one answer that arrives.
    bool Answer() {
        EXPECT_TRUE(StepUntil([&] { return !answers.isEmpty(); }));
        // A callback that fires twice would show up in these frames. If none came, value(0) yields
        // false, but the expectation above has failed by then.
        StepFrames(3);
        EXPECT_EQ(answers.size(), 1);
        return std::exchange(answers, {}).value(0);
    }

    void AwaitRequests(int count) {
        // When it fails, ASSERT_TRUE leaves just this helper; the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return server.requests.size() >= count; }));
    }

    ScriptedServer server;
    QList<bool> answers;
    QString target = Profile::DataPath("Images");
};

TEST_F(WebClientTest, FormsCarryTheirFieldsUnharmedAndTheKeyInItsPlace) {
    server.otherwise = {R"({"Code":100,"Message":"","Data":[]})"};
    std::optional<ServerAnswer> answer;
    // The plus, equals and ampersand signs and the Polish letters would alter the form if they
    // were sent unescaped.
    ServerManager::SendForm(&owner, {{"a", "1+1 = żółć&"}}, server.Url("/form"),
                            [&](bool, const QString& text) { answer = ServerAnswer::Parse(text); });
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    ServerManager::SendField(&owner, "login", "Ala", ServerManager::MethodUrl("GetMyInfo"), Note());
    ASSERT_TRUE(Answer());

    EXPECT_TRUE(answer->IsCode100());
    // SendForm puts the key after the fields, SendField before them.
    EXPECT_EQ(server.requests[0].form, (Form{{"a", "1+1 = żółć&"}, {"apikey", "secret"}}));
    EXPECT_EQ(server.requests[1].form, (Form{{"apikey", "secret"}, {"login", "Ala"}}));
    EXPECT_FALSE(ServerAnswer::Parse(R"({"Message":""})") || ServerAnswer::Parse("<html>"));
}

TEST_F(WebClientTest, EveryKindOfFailureAnswersOnceAndKeepsTheKeyOutOfTheLog) {
    server.replies = {{"/status", {"no", 500}}, {"/cut", {.body = "0123456789", .cutOff = true}}};
    ScriptedServer closed;
    closed.Close();

    // In turn an error status, a reply that breaks off, a server that is closed and a plain http
    // address; each is tried as a post and as a get.
    for (const QString& url :
         {server.Url("/status"), server.Url("/cut"), closed.Url("/"), QString("http://example.invalid/")}) {
        SCOPED_TRACE(url.toStdString());
        ServerManager::SendForm(&owner, {}, url, Note());
        EXPECT_FALSE(Answer());
        ServerManager::GetBytesFromServer(&owner, url, Note());
        EXPECT_FALSE(Answer());
    }
    EXPECT_TRUE(log.Contains(LogType::Warning, "must use https"));
    EXPECT_FALSE(log.Contains(LogType::Warning, "secret") || log.Contains(LogType::Info, "secret"));
}

TEST_F(WebClientTest, APostIsRetriedAsOftenAsAsked) {
    ServerManager::SendForm(&owner, {}, server.Url("/missing"), Note(), {.retryTimes = 2});
    EXPECT_FALSE(Answer());
    EXPECT_EQ(server.requests.size(), 3);
}

TEST_F(WebClientTest, AStalledRequestOfAnyKindTimesOutAndADisposedOneSaysSo) {
    server.otherwise = {.stall = true};
    QString told;
    ServerManager::SendForm(&owner, {}, server.Url("/told"), [&](bool, const QString& text) { told = text; },
                            {.collection = "cloud", .disposedCallback = true});
    AwaitRequests(1);
    // Well within the timeout, so the answer comes from the disposal, as disposedCallback asks.
    StepFor(ServerManager::kTimeout / 2);
    ServerManager::DisposeCollection("cloud");
    StepFrames(2);
    EXPECT_EQ(told, "Disposed!");

    ServerManager::GetBytesFromServer(&owner, server.Url("/get"), Note());
    ServerManager::SendForm(&owner, {}, server.Url("/post"), Note());
    ServerManager::SendMultipartForm(&owner, {{"file", "bytes", true}}, server.Url("/upload"), Note(),
                                     {.retryTimes = 1});
    // Counts the disposed request too: one before and three now.
    AwaitRequests(4);
    StepFor(ServerManager::kTimeout * 0.9);
    EXPECT_THAT(answers, ElementsAre());
    // At 1.1 timeouts the get and the post have given up; the upload has not answered, as its
    // retry is still due.
    StepFor(ServerManager::kTimeout * 0.2);
    EXPECT_THAT(answers, ElementsAre(false, false));
    // The upload is tried once more, and given up on as well.
    AwaitRequests(5);
    StepFor(ServerManager::kTimeout * 1.1);
    EXPECT_THAT(answers, ElementsAre(false, false, false));
    EXPECT_EQ(server.RequestsTo("/upload").size(), 2);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Sending error"));
}

TEST_F(WebClientTest, APostThatKeepsMovingIsNeverCutHoweverLongItTakes) {
    const QByteArray slowAnswer(64, 'a');
    server.replies = {{"/answer", {.body = slowAnswer, .trickle = true}}};
    server.otherwise = {"taken"};
    const RequestHandle answer = ServerManager::SendForm(&owner, {}, server.Url("/answer"), Note());
    AwaitRequests(1);
    // Each byte is followed by a second, so the reply lasts three timeouts without a full timeout
    // of silence. The number of bytes sent here has to stay below 64, or the reply would be
    // complete before the check after the loop.
    for (qsizetype byte = 1; byte <= 3 * ServerManager::kTimeout.count(); ++byte) {
        server.Trickle(byte);
        ASSERT_TRUE(StepUntil([&] { return answer->BytesReceived() == byte; }));
        StepFor(Seconds{1});
    }
    EXPECT_THAT(answers, ElementsAre());
    server.Trickle(slowAnswer.size());
    EXPECT_TRUE(Answer());

    // Far more than the connection holds on its way, so that the upload moves only as the server reads.
    constexpr qsizetype kBig = 32 * 1024 * 1024;
    server.readPace = 64 * 1024;
    const RequestHandle upload = ServerManager::SendMultipartForm(&owner, {{"resource", QByteArray(kBig, 'x'), true}},
                                                                  server.Url("/upload"), Note());
    // Five pauses of 0.3 add up to 1.5 timeouts, yet the progress between them keeps the request
    // alive.
    for (int pause = 0; pause < 5; ++pause) {
        const qint64 sent = upload->BytesSent();
        // The server reads on, a little at a time, until the app has sent more; then it waits.
        ASSERT_TRUE(StepUntil([&] {
            server.Drain();
            return upload->BytesSent() > sent;
        }));
        StepFor(ServerManager::kTimeout * 0.3);
    }
    EXPECT_LT(upload->BytesSent(), kBig);
    EXPECT_THAT(answers, ElementsAre());
    server.readPace = 0;
    server.Drain();
    EXPECT_TRUE(Answer());
    // The body also holds the multipart framing, so it exceeds the content.
    EXPECT_GT(server.RequestsTo("/upload").value(0).body.size(), kBig);
}

TEST_F(WebClientTest, AReplyLargerThanTheAppCanUseFailsWhetherOrNotItSaysItsLength) {
    // Exactly the limit passes, one byte more fails. Without a stated length the excess shows only
    // while reading, hence both forms.
    const QByteArray largest(HttpRequest::kLargestReply, 'x');
    server.replies = {{"/sized", {.body = largest + 'x'}},
                      {"/unsized", {.body = largest + 'x', .unsized = true}},
                      {"/largest", {.body = largest, .unsized = true}}};
    for (const auto& [target, whole] : {std::pair{"/sized", false}, {"/unsized", false}, {"/largest", true}}) {
        SCOPED_TRACE(target);
        qsizetype size = -1;
        ServerManager::GetBytesFromServer(&owner, server.Url(target), [&](bool success, const QByteArray& bytes) {
            answers.append(success);
            size = bytes.size();
        });
        EXPECT_EQ(Answer(), whole);
        // A refused reply hands over no bytes, not the part read so far.
        EXPECT_EQ(size, whole ? largest.size() : 0);
        ServerManager::SendForm(&owner, {}, server.Url(target), Note());
        EXPECT_EQ(Answer(), whole);
    }
}

TEST_F(WebClientTest, APictureFromTheServiceIsAPngOrAJpegAndNeverADrawingOfALocalFile) {
    const QTemporaryDir folder;
    const QString local = folder.filePath("local.png");
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The picture has to exist, or a drawing made from it could fail for another reason.
    ASSERT_TRUE(red.save(local));
    const auto encoded = [&](const char* format) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, format);
        return buffer.data();
    };
    // The content has to decide, not the name: a bitmap is refused although its address ends in
    // .png.
    server.replies = {{"/drawing.png", {.body = DrawingOf(local)}},
                      {"/packed.png", {.body = CompressedDrawingOf(local)}},
                      {"/bitmap.png", {.body = encoded("bmp")}},
                      {"/photo.png", {.body = encoded("png")}},
                      {"/photo.jpg", {.body = encoded("jpeg")}}};
    for (const auto& [target, shown] : {std::pair{"/drawing.png", false},
                                        {"/packed.png", false},
                                        {"/bitmap.png", false},
                                        {"/photo.png", true},
                                        {"/photo.jpg", true}}) {
        SCOPED_TRACE(target);
        QImage got;
        ServerManager::GetTextureFromServer(&owner, server.Url(target), [&](bool success, const QImage& image) {
            answers.append(success);
            got = image;
        });
        EXPECT_EQ(Answer(), shown);
        EXPECT_EQ(got.isNull() ? QSize() : got.size(), shown ? red.size() : QSize());
    }
}

TEST_F(WebClientTest, WithoutNetworkAGetAnswersOnceAndACachedOneSucceeds) {
    server.otherwise = {"picture"};
    // Fills the cache while the network is up; afterwards /a can be answered from it and /b
    // cannot.
    ServerManager::GetBytesFromServer(&owner, server.Url("/a"), Note());
    ASSERT_TRUE(Answer());
    ServerManager::Instance()->isReachable = [](const QString&) { return false; };

    ServerManager::GetBytesFromServer(&owner, server.Url("/a"), Note());
    ServerManager::GetBytesFromServer(&owner, server.Url("/b"), Note());
    StepFrames(5);

    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(WebClientTest, AStreamSavesAWholeFileAndFailsOnAPartOfOne) {
    server.replies = {{"/a%20b", {"0123456789"}}, {"/cut", {.body = "abcdefghij", .cutOff = true}}};
    const QString path = Profile::DataPath("streamed");
    // The order matters: the first stream writes the file that the two failing ones must leave
    // untouched. Its blank has to reach the server as %20.
    for (const auto& [uri, success] : {std::pair{"/a b", true}, {"/cut", false}, {"/missing", false}}) {
        ServerManager::CreateNetworkStream(server.Host(), uri, path, Note());
        EXPECT_EQ(Answer(), success) << uri;
        EXPECT_EQ(ReadFile(path), "0123456789");
        EXPECT_FALSE(QFile::exists(path + ".temp"));
    }
}

TEST_F(WebClientTest, SynchronizeFetchesWhatIsMissingAndRemovesTheRestWhenAsked) {
    server.otherwise = {"new"};
    WriteFile(target + "/50/kept", "old");
    WriteFile(target + "/50/surplus", "old");
    Mirror mirror{{"50/kept"}, server.Url("/images"), target, false, ".png"};
    for (int i = 0; i < 250; ++i) {
        mirror.requiredFiles.append("50/P" + QString::number(i));
    }

    DownloadQueue::Synchronize(&owner, mirror, {.callback = Note()});
    ASSERT_TRUE(Answer());

    // 50/kept exists already, so 250 of the 251 required files are fetched.
    EXPECT_EQ(server.RequestsTo(".png").size(), 250);
    EXPECT_EQ(ReadFile(target + "/50/P249") + ReadFile(target + "/50/kept"), "newold");
    // These are the 250 new files, kept and surplus. The surplus one goes with FlushFiles, not
    // with the synchronisation itself.
    EXPECT_EQ(IO::CountFiles(target), 252);
    DownloadQueue::FlushFiles();
    EXPECT_EQ(IO::CountFiles(target), 251);
}

TEST_F(WebClientTest, OneBadItemFailsItsBatchAndSparesTheOthers) {
    server.otherwise = {"new"};
    server.replies = {{"/gone", {.status = 404}}};
    WriteFile(target + "/file", "in the way");

    // The bad names leave the target by .., leave it by a full path, lie below something that is a
    // file, or are missing on the server. Each fails its own batch, but good still arrives.
    for (const QString& bad :
         {QString("../escape"), folder.filePath("rooted"), QString("file/below"), QString("gone")}) {
        QFile::remove(target + "/good");
        DownloadQueue::Download(&owner, QStringList{bad, "good"}, server.Url(), target,
                                {.callback = Note(), .retryMode = true});
        EXPECT_FALSE(Answer()) << bad.toStdString();
        EXPECT_EQ(ReadFile(target + "/good"), "new");
    }
    EXPECT_FALSE(QFile::exists(Profile::DataPath("escape")) || QFile::exists(folder.filePath("rooted")));
    EXPECT_EQ(server.RequestsTo("gone").size(), 1 + Downloads::kMostRetries);
    // Of the four, file/below is the one that fails on disk, hence a single notice.
    EXPECT_EQ(notices.fileFailures.size(), 1);
}

TEST_F(WebClientTest, AStalledBatchBlocksNeitherASingleRequestNorTheQueueOnceCancelled) {
    server.otherwise = {.stall = true};
    server.replies = {{"/quick", {"here"}}};
    DownloadQueue::Download(&owner, QStringList(20, "slow"), server.Url(), target,
                            {.callback = Note(), .collection = "avatars"});
    DownloadQueue::Download(&owner, QStringList{"quick"}, server.Url(), target, {.callback = Note()});
    // The slow batch now holds up the queue, with quick waiting behind it.
    AwaitRequests(6);

    ServerManager::SendForm(&owner, {}, server.Url("/quick"), Note());
    EXPECT_TRUE(Answer());
    DownloadQueue::DisposeDownloadsCollection("avatars");
    // This is the answer of quick; the cancelled batch gives none, or Answer would see two.
    EXPECT_TRUE(Answer());

    DownloadQueue::Download(&owner, QStringList{"slow"}, server.Url(), target, {.callback = Note()});
    StepFor(ServerManager::kTimeout * 1.1);
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(WebClientTest, OnlyRetryModeWaitsForTheNetwork) {
    server.otherwise = {"new"};
    bool online = false;
    ServerManager::Instance()->isReachable = [&](const QString&) { return online; };
    DownloadQueue::Download(&owner, QStringList{"a"}, server.Url(), target, {.callback = Note()});
    DownloadQueue::Download(&owner, QStringList{"b"}, server.Url(), target, {.callback = Note(), .retryMode = true});

    // The plain download fails without waiting. The one in retry mode shows a single dialog
    // meanwhile and succeeds when the network is back.
    EXPECT_FALSE(Answer());
    StepFor(Seconds{30});
    EXPECT_EQ(notices.dialogs.size(), 1);
    online = true;
    EXPECT_TRUE(Answer());
}

using CacheTest = FrameworkBench;

TEST_F(CacheTest, EvictsTheLeastRecentlyUsedAndKeepsItsCountTrue) {
    const QByteArray forty(40, 'x');
    std::optional<Cache> cache(std::in_place, "Kept", 100);
    cache->Set(forty, "https://host/a");
    // The scheme is not part of the key, so this replaces the entry above. The address that climbs
    // out with .. is not stored, nor are 101 bytes against a limit of 100, which leaves a and
    // deep/b with 80.
    cache->Set(forty, "http://host/a");
    cache->Set(forty, "https://host/deep/b");
    cache->Set(forty, "https://host/../../../outside");
    cache->Set(QByteArray(101, 'x'), "https://host/big");
    // Reading a makes deep/b the least recently used.
    EXPECT_TRUE(cache->Get("https://host/a"));
    EXPECT_EQ(cache->CurrentSize(), 80);
    StepFrames();

    // Opened anew under the same name, the cache still knows the order of use: c would make 120,
    // so deep/b goes, together with its emptied folder.
    cache.emplace("Kept", 100);
    cache->Set(forty, "https://host/c");
    EXPECT_FALSE(QFile::exists(Profile::DataPath("Kept/Storage/host/deep")));

    // The file goes without the cache being told. Its entry is now the oldest, so adding d gives
    // up those 40 bytes and c can stay.
    QFile::remove(Profile::DataPath("Kept/Storage/host/a"));
    cache->Set(forty, "https://host/d");
    EXPECT_EQ(cache->CurrentSize(), 80);
    EXPECT_TRUE(cache->Get("https://host/c") && cache->Get("https://host/d"));
}

TEST_F(CacheTest, TheDefaultCatalogStartsEmpty) {
    // Unlike Kept above, a cache named Cache does not carry its content over to the next instance.
    Cache("Cache", 100).Set("x", "https://host/a");
    EXPECT_FALSE(Cache("Cache", 100).Get("https://host/a"));
}

}  // namespace
}  // namespace ovra::test
