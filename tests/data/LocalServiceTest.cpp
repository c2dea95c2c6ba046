#include <filesystem>

#include <QElapsedTimer>

#include "data/images/ImageUtility.h"
#include "service/Service.h"
#include "support/data/SyncBench.h"

namespace ovra::test {
namespace {

using testing::Contains;

/// The real web service, handing out a copy of the shipped vocabulary.
class LocalService : public SyncBench {
protected:
    LocalService() {
        // Tests write into the vocabulary, so they work on a copy and leave the shipped one as it
        // is.
        std::filesystem::copy(service::Service::ShippedVocabulary().toStdString(), vocabulary.toStdString(),
                              std::filesystem::copy_options::recursive);
        webService = {server.Url(), "key"};
    }

    /// When the database and each of its pictures was written.
    static QMap<QString, QDateTime> Downloads() {
        QMap<QString, QDateTime> times;
        QFileInfoList files = IO::GetAllFiles(ImageUtility::ServerImagesPath());
        files.append(QFileInfo(Profile::DataPath("AppStruct")));
        for (const QFileInfo& file : files) {
            times.insert(file.filePath(), file.lastModified());
        }
        return times;
    }

    void AddWordToVocabulary(int id, const QString& name) {
        const QString path = vocabulary + "/database.json";
        // The file holds what the sample helpers expect under "Data", so it is wrapped for
        // AddSymbol and unwrapped again when written.
        Json document{{"Data", ParseJson(ReadFile(path)).value()}};
        // The hash is altered along with the words, so the database differs from the earlier one
        // in its hash as well.
        document["Data"]["Hash"] = "changed";
        sample::AddSymbol(document, id, sample::kThings, name, name);
        WriteFile(path, WriteJson(document["Data"]));
        for (const ImageSize size : kImageSizes) {
            WriteFile(QString("%1/images/%2/%3.png").arg(vocabulary, FolderOf(size), sample::PictureName(id)),
                      sample::Picture(id, PixelsOf(size)));
        }
    }

    // Must stay ahead of `server`, whose initializer reads this path; members are built in the
    // order of declaration.
    const QString vocabulary = folder.filePath("vocabulary");
    service::Service server{{.stateFolder = Profile::Paths().service, .vocabularyFolder = vocabulary, .apiKey = "key"}};
};

TEST_F(LocalService, FillsAnEmptyProfileOnceAndLaterBringsAChangedVocabulary) {
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(Start());
    RecordProperty("first_start_ms", clock.elapsed());
    EXPECT_EQ(IO::CountFiles(ImageUtility::ServerImagesPath()), IO::CountFiles(vocabulary + "/images"));
    EXPECT_GE(Data::Pictograms().Size(), 700);
    for (const auto& [id, symbol] : Data::Pictograms()) {
        EXPECT_FALSE(symbol->GetImage().isEmpty()) << id;
    }
    const int own = AddOwnSymbol("Burek", sample::kThings);
    GivePicture(own);
    Data::GetCurrentView()->AddReference(own, 0, false);

    // A second start with nothing new must not rewrite a single file, which would show as a later
    // time, nor offer an update.
    const auto downloads = Downloads();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Downloads() == downloads);
    EXPECT_TRUE(notices.banners.isEmpty());

    constexpr int kNewWord = 99001;
    AddWordToVocabulary(kNewWord, "hulajnoga");
    sync->RunSynchActions();
    Settle();
    // The changed vocabulary is announced by one banner. The click asks the host for a reload, and
    // the next start brings the word.
    ASSERT_EQ(notices.banners.size(), 1);
    notices.banners[0].click();
    ASSERT_EQ(host.reloads, 1);
    ASSERT_TRUE(Start());

    EXPECT_EQ(Symbol(kNewWord).GetImage(), sample::PictureName(kNewWord));
    EXPECT_THAT(Names(Data::ChangeCatalog(sample::kThings)), testing::IsSupersetOf({"hulajnoga", "Burek"}));
    EXPECT_THAT(Names(Data::GetCurrentView()->ChangeCatalog(0)), Contains("Burek"));
    EXPECT_EQ(Symbol(own).GetImage(), "-2.jpg");
}

}  // namespace
}  // namespace ovra::test
