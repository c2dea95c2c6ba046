/*
 * Checks how a user's own picture is stored as JPEG files at several levels, and how the symbol's
 * record of file sizes follows. Most tests go through Set, which starts a write, checks that the
 * app is busy meanwhile and waits for the outcome. Others start writes without waiting, to put a
 * second picture, a restart or a deletion in their way. An original file may be moved into place
 * instead of being encoded anew, but only under narrow conditions.
 */
#include "data/images/ImageUtility.h"
#include "data/images/OwnPictures.h"
#include "data/images/Pictures.h"
#include "platform/Profile.h"
#include "support/data/DataBench.h"

namespace ovra::test {
namespace {

using enum ImageSize;

QImage Photo(QSize size, const QColor& color = Qt::white) {
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(color);
    return picture;
}

class OwnPicturesTest : public DataBench {
protected:
    void SetUp() override {
        DataBench::SetUp();
        id = AddOwnSymbol("babcia");
    }

    bool Set(const QImage& picture, const QString& original = {}) {
        std::optional<bool> written;
        OwnPictures::Write(
            &owner, Symbol(id), picture, [&](bool success) { written = success; }, original);
        // The app must be busy as soon as Write returns and free again once the callback has run.
        // A write that never answers counts as failed.
        EXPECT_TRUE(notices.IsBusy());
        EXPECT_TRUE(StepUntil([&] { return written.has_value(); }));
        EXPECT_FALSE(notices.IsBusy());
        return written.value_or(false);
    }

    [[nodiscard]] QString Path(ImageSize size) const {
        return ImageUtility::GetCustomImagePath(QString("%1.jpg").arg(id), size);
    }
    static int FileCount() { return IO::CountFiles(ImageUtility::CustomImagesPath()); }

    int id = 0;
};

TEST_F(OwnPicturesTest, APictureFillsTheLevelsUpToItsSizeAndNoneOfAnEarlierOneStays) {
    // The longer side is scaled to the level and the other side cut to whole pixels: 640 x 480 at
    // 50 gives 37.5, so 37. A side does not fall below 1, and a picture smaller than the lowest
    // level is enlarged to it: 30 x 20 becomes 50 x 33. The large picture comes first, so the
    // later cases must also clear its higher levels.
    const QList<std::pair<QSize, QList<QSize>>> cases{
        {{1000, 800}, {{50, 40}, {150, 120}, {400, 320}, {700, 560}, {1000, 800}}},
        {{640, 480}, {{50, 37}, {150, 112}, {400, 300}}},
        {{1, 500}, {{1, 50}, {1, 150}, {1, 400}}},
        {{30, 20}, {{50, 33}}},
        {{50, 50}, {{50, 50}}},
    };
    for (const auto& [source, levels] : cases) {
        SCOPED_TRACE(source.width());
        ASSERT_TRUE(Set(Photo(source)));

        QList<int> lengths;
        for (qsizetype i = 0; i < levels.size(); ++i) {
            const QByteArray bytes = ReadFile(Path(kImageSizes.at(i)));
            EXPECT_EQ(QImage::fromData(bytes, "jpeg").size(), levels[i]);
            lengths.append(static_cast<int>(bytes.size()));
        }
        // The symbol keeps the byte counts in ascending order, whatever level each belongs to.
        std::ranges::sort(lengths);
        EXPECT_EQ(Symbol(id).imagesizes, lengths);
        EXPECT_EQ(FileCount(), levels.size());
    }
}

TEST_F(OwnPicturesTest, ThePictureLiesOnWhiteAndReplacesTheOneOnShow) {
    ASSERT_TRUE(Set(Photo({200, 200}, Qt::black)));
    QImage shown;
    const ImageHandle handle = ImageUtility::AddImage(Symbol(id), [&](const QImage& picture) { shown = picture; });
    ASSERT_TRUE(StepUntil([&] { return !shown.isNull(); }));

    // JPEG has no transparency. White at the end shows both that the clear parts were laid on
    // white and that the viewer's black picture was replaced.
    ASSERT_TRUE(Set(Photo({200, 200}, Qt::transparent)));

    EXPECT_TRUE(StepUntil([&] { return shown.pixelColor(9, 9) == Qt::white; }));
}

TEST_F(OwnPicturesTest, AnOriginalIsMovedIntoPlaceOnlyWhenItHasALevelsSize) {
    const QString original = Profile::DataPath("IMPORT/pics/original.jpg");
    QDir().mkpath(QFileInfo(original).absolutePath());
    ASSERT_TRUE(Photo({400, 400}, Qt::red).save(original, "jpeg", 50));
    const QByteArray bytes = ReadFile(original);

    // 401 x 400 fits no level exactly, so the original is left alone and the levels are encoded.
    ASSERT_TRUE(Set(Photo({401, 400}), original));
    EXPECT_TRUE(QFile::exists(original));

    ASSERT_TRUE(Set(ReadPicture(original), original));
    // At 400 x 400 the original itself becomes the file of that level, byte for byte, and is gone
    // from its old place.
    EXPECT_EQ(ReadFile(Path(_400)), bytes);
    EXPECT_FALSE(QFile::exists(original));
    EXPECT_EQ(Symbol(id).imagesizes->last(), bytes.size());

    ASSERT_TRUE(Set(Photo({700, 700}), original));
    EXPECT_EQ(ReadPicture(Path(_700)).width(), 700) << "encoded when the original is gone";
}

TEST_F(OwnPicturesTest, AFileOutsideTheImportOrNoJpegIsOnlyRead) {
    const QString outside = folder.filePath("private.jpg");
    const QString png = Profile::DataPath("IMPORT/drawing.jpg");
    QDir().mkpath(QFileInfo(png).absolutePath());
    // These files have the size of a level, so size alone would allow a move. Quality 50 gives
    // bytes that differ from what the write encodes itself.
    ASSERT_TRUE(Photo({400, 400}, Qt::red).save(outside, "jpeg", 50));
    ASSERT_TRUE(Photo({400, 400}, Qt::red).save(png, "png"));
    ASSERT_TRUE(Photo({400, 400}, Qt::red).save(Profile::DataPath("private.jpg"), "jpeg", 50));

    // One file lies outside the import folder, one is a PNG under a JPEG's name, and the path of
    // the third begins in the import folder but leads out of it by "..".
    for (const QString& original : {outside, png, Profile::DataPath("IMPORT/../private.jpg")}) {
        SCOPED_TRACE(original.toStdString());
        const QByteArray before = ReadFile(original);
        ASSERT_TRUE(Set(ReadPicture(outside), original));
        EXPECT_EQ(ReadFile(original), before);
        EXPECT_NE(ReadFile(Path(_400)), before);
        // FF D8 FF opens a JPEG file, so the stored picture is one even when the original was a
        // PNG.
        EXPECT_TRUE(ReadFile(Path(_400)).startsWith("\xFF\xD8\xFF"));
    }
}

TEST_F(OwnPicturesTest, AFailedWriteIsReportedAndKeepsTheOldPicture) {
    EXPECT_FALSE(Set(QImage()));
    EXPECT_EQ(Symbol(id).image, "");

    ASSERT_TRUE(Set(Photo({150, 150}, Qt::red)));
    const QByteArray before = ReadFile(Path(_150));
    const auto sizes = Symbol(id).imagesizes;
    // Nothing can be written where a folder stands.
    QDir().mkpath(Path(_50) + ".new");

    EXPECT_FALSE(Set(Photo({400, 400}, Qt::blue)));

    EXPECT_EQ(notices.fileFailures.size(), 1);
    EXPECT_EQ(ReadFile(Path(_150)), before);
    EXPECT_EQ(Symbol(id).imagesizes, sizes);
    // The first picture of 150 x 150 filled the levels 50 and 150. Both are still there, and no
    // file for 400 was left behind.
    EXPECT_EQ(FileCount(), 2);
}

TEST_F(OwnPicturesTest, TheLaterOfTwoPicturesStaysEvenAcrossARestart) {
    // The large picture takes longer to encode and must not land on top of the small one. The
    // result, 60 x 30 scaled to 50 x 25, belongs to the second call.
    OwnPictures::Write(&owner, Symbol(id), Photo({2000, 2000}));
    OwnPictures::Write(&owner, Symbol(id), Photo({60, 30}));

    Restart();

    EXPECT_EQ(ReadPicture(ImageUtility::GetBestImagePath(Symbol(id).GetImage(), _1000)).size(), QSize(50, 25));
}

TEST_F(OwnPicturesTest, ASymbolDeletedDuringTheWriteLeavesNoFiles) {
    // The symbol vanishes while its files are being made, so they must be gone when the write is
    // over.
    OwnPictures::Write(&owner, Symbol(id), Photo({400, 400}));
    Data::RemovePictogram(id);

    ASSERT_TRUE(StepUntil([&] { return !notices.IsBusy(); }));

    EXPECT_EQ(FileCount(), 0);
}

}  // namespace
}  // namespace ovra::test
