/*
 * Checks how symbol pictures are found on disk, decoded, shared between viewers, reloaded,
 * recoloured and deleted. Drawn writes a coloured square at two levels, a Tile asks for it as a
 * viewer would and records the pictures and answers it gets, and the colour at one point tells
 * which version arrived. Delivery of a picture that is not cached comes later than the request, so
 * tests step frames or wait before they judge. The cache and the setting for colours are shared by
 * the viewers in a test.
 */
#include <QBuffer>
#include <QPainter>

#include "data/images/ImageUtility.h"
#include "data/images/Pictures.h"
#include "data/sync/PictureMirror.h"
#include "settings/Settings.h"
#include "support/data/DataBench.h"

namespace ovra::test {
namespace {

using enum ImageSize;
using MaterialType = ImageUtility::MaterialType;

/// A coloured square with a black centre, on a transparent ground.
QByteArray Drawing(int side, const QColor& color, const char* format = "png") {
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Coordinates run from 0 to 10 whatever the side. At 150 pixels the square spans 30 to 120 and
    // the black centre 60 to 90.
    painter.setWindow(0, 0, 10, 10);
    painter.fillRect(2, 2, 6, 6, color);
    painter.fillRect(4, 4, 2, 2, Qt::black);
    // The drawing is finished before the image is encoded.
    painter.end();
    QBuffer buffer;
    picture.save(&buffer, format);
    return buffer.data();
}

/// The colour of the square in a `Drawing`.
QColor ColorOf(const QImage& picture) {
    // The point lies left of the black centre: (45, 75) at 150 pixels, inside the square and
    // outside 60 to 90. A null picture gives an invalid colour, which matches none of the drawn
    // ones.
    return picture.isNull() ? QColor() : picture.pixelColor(picture.width() * 3 / 10, picture.height() / 2);
}

void SetColorMode(MaterialType mode) {
    // The value is stored before the change is announced, so that whoever reads it on the
    // announcement finds the new mode.
    Settings::Get<VariantsObj>("picsColors")->Set(static_cast<int>(mode));
    Settings::Instance()->ValueChanged("picsColors");
}

/// Something on a screen that shows a symbol.
struct Tile {
    // Both callbacks hold `this`, so a Tile must stay where it was built while its handle is live;
    // that is why an optional Tile is built in place with emplace.
    Tile(const Pictogram& symbol, ImageSize size)
        : handle(ImageUtility::AddImage(
              symbol, [this](const QImage& shown) { picture = shown; },
              [this](bool success) { answers.append(success); }, size)) {}

    [[nodiscard]] bool Await() const {
        // Only the first answer counts. The result is false both for a failure and when no answer
        // comes in time.
        return StepUntil([this] { return !answers.isEmpty(); }) && answers.first();
    }
    [[nodiscard]] bool Turns(const QColor& color) const {
        return StepUntil([&] { return ColorOf(picture) == color; });
    }

    // The handle is declared last on purpose: a cached or missing picture is answered inside the
    // constructor, when `picture` and `answers` must exist already, and members are destroyed in
    // reverse, so the handle goes first.
    QImage picture;
    QList<bool> answers;
    ImageHandle handle;
};

class ImageStoreTest : public DataBench {
protected:
    // Files exist at the levels 50 and 150 only, so a request for 400 has to fall back to 150. A
    // second call with another colour stands for a changed picture, as it writes to the same
    // paths.
    static Pictogram Drawn(const QString& name, const QColor& color = Qt::yellow) {
        for (const ImageSize size : {_50, _150}) {
            WriteFile(ImageUtility::GetImagePath(name, size), Drawing(PixelsOf(size), color));
        }
        Pictogram symbol;
        symbol.image = name;
        symbol.image_treshold = 0.4F;
        return symbol;
    }
};

TEST_F(ImageStoreTest, TheNameDecidesTheTreeAndCannotLeaveIt) {
    // A capital P is not enough for the server's tree: "Pdog" goes there, but "Pdo" and "pdog" go
    // to the own pictures.
    const QList<std::pair<QString, QString>> cases{
        {"Pdog", "Images/400/Pdog"},
        {"Pdo", "CustomImages/400/Pdo"},
        {"pdog", "CustomImages/400/pdog"},
        {"-7.jpg", "CustomImages/400/-7.jpg"},
    };
    for (const auto& [name, path] : cases) {
        EXPECT_EQ(ImageUtility::GetImagePath(name, _400), Profile::DataPath(path));
    }

    const QString victim = Profile::DataPath("victim");
    WriteFile(victim, "precious");
    WriteFile(Profile::DataPath("CustomImages/50/other"), "x");
    // An empty name, a dot, steps upwards with either slash and an absolute path must all count as
    // no picture, for looking up as well as for deleting.
    for (const QString& name : QStringList{"", ".", "../../victim", "..\\..\\victim", victim}) {
        EXPECT_FALSE(ImageUtility::HasPicture(name)) << name.toStdString();
        EXPECT_EQ(ImageUtility::GetBestImagePath(name, _1000), "");
        ImageUtility::DeleteImageFile(name);
    }
    EXPECT_EQ(ReadFile(victim), "precious");
}

TEST_F(ImageStoreTest, TheBestFileIsSoughtDownwardsOnly) {
    const Pictogram dog = Drawn("Pdog");
    WriteFile(ImageUtility::GetImagePath("Pdog", _1000), "large");
    QList<QByteArray> read;
    const auto keep = [&](const std::optional<QByteArray>& bytes, IO::Tag) { read.append(bytes.value()); };

    // With files at 50, 150 and 1000, a request for 700 gets 150: a larger file is not taken in
    // place of a missing one.
    EXPECT_EQ(ImageUtility::AddRequest(&owner, "Pdog", keep, _700), _150);
    EXPECT_EQ(ImageUtility::AddRequest(&owner, "Pcat", keep), std::nullopt);
    EXPECT_TRUE(ImageUtility::GetTextureSeparated(&owner, dog, keep, _1000));
    StepFrames();

    // Order matters here: the bytes for the level 1000 arrive first though they were asked for
    // second. Nothing was read for "Pcat".
    EXPECT_EQ(read, (QList<QByteArray>{"large", Drawing(150, Qt::yellow)}));
}

TEST_F(ImageStoreTest, AFoundPictureIsRememberedAndAMissingOneIsNot) {
    EXPECT_FALSE(ImageUtility::HasPicture("Pdog"));
    Drawn("Pdog");
    EXPECT_TRUE(ImageUtility::HasPicture("Pdog"));

    // With the file at 50 gone, the answer still comes from memory until it is told to forget. The
    // earlier "no" was not kept, or the check after Drawn would have failed.
    QFile::remove(ImageUtility::GetImagePath("Pdog", _50));
    EXPECT_TRUE(ImageUtility::HasPicture("Pdog"));
    ImageUtility::ForgetKnownPictures();
    EXPECT_FALSE(ImageUtility::HasPicture("Pdog"));
}

TEST_F(ImageStoreTest, APictureArrivesWithoutAFrameAndIsShared) {
    const Pictogram dog = Drawn("Pdog");
    const Tile first(dog, _400);
    const Tile second(dog, _400);
    EXPECT_TRUE(first.answers.isEmpty());

    // This wait runs the event loop without stepping frames, unlike StepUntil, to show that
    // delivery does not depend on them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !second.answers.isEmpty(); }, 30'000));
    const Tile third(dog, _400);

    EXPECT_EQ(first.picture.width(), 150);
    EXPECT_EQ(third.answers, QList{true});
    // Equal cache keys mean that the images share one set of pixels and were not decoded
    // separately.
    EXPECT_EQ(second.picture.cacheKey(), first.picture.cacheKey());
    EXPECT_EQ(third.picture.cacheKey(), first.picture.cacheKey());
    // The 150-pixel picture was asked for at 400 and is not to be found under 150.
    EXPECT_TRUE(ImageUtility::GetExistingTexture("Pdog", _150).isNull());
}

TEST_F(ImageStoreTest, APictureOutlivesItsLastViewerByFiveFrames) {
    const Pictogram dog = Drawn("Pdog");
    const auto isCached = [] { return !ImageUtility::GetExistingTexture("Pdog", _150).isNull(); };
    Tile first(dog, _150);
    ASSERT_TRUE(first.Await());

    first.handle.Release();
    // Four frames are one short of the limit, so the second viewer is answered inside its
    // constructor. While it watches, ten more frames do no harm; after its release, five are
    // enough to drop the picture.
    StepFrames(4);
    Tile second(dog, _150);
    EXPECT_EQ(second.answers, QList{true});
    StepFrames(10);
    EXPECT_TRUE(isCached());

    second.handle.Release();
    StepFrames(5);
    EXPECT_FALSE(isCached());
}

TEST_F(ImageStoreTest, NothingComesAfterAHandleIsReleased) {
    const Pictogram dog = Drawn("Pdog");
    Tile cancelled(dog, _150);
    cancelled.handle.Release();

    // The first viewer to hear of the picture lets go of itself and of the next one.
    std::optional<Tile> next;
    ImageHandle closer;
    // The closure uses `closer` and `next` by reference. Both are filled in before the first wait,
    // and a picture that is not cached arrives no sooner than that.
    const auto close = [&](const QImage&) {
        closer.Release();
        next->handle.Release();
    };
    // Its own answer must not follow either, since the handle is released from within the picture
    // callback.
    closer = ImageUtility::AddImage(dog, close, [](bool) { ADD_FAILURE(); });
    next.emplace(dog, _150);
    const Tile last(dog, _150);

    ASSERT_TRUE(last.Await());
    EXPECT_TRUE(cancelled.answers.isEmpty());
    EXPECT_TRUE(next->answers.isEmpty());

    // The request is still open when the app restarts and must stay without an answer.
    const Tile pending(dog, _50);
    Restart();
    StepFrames(2);
    EXPECT_TRUE(pending.answers.isEmpty());
}

TEST_F(ImageStoreTest, AMissingOrBrokenPictureFailsAndIsTriedAgain) {
    // A symbol without a picture name is refused at once: the answer is there after construction
    // and the handle is empty.
    const Tile nameless(Pictogram(), _150);
    EXPECT_EQ(nameless.answers, QList{false});
    EXPECT_FALSE(nameless.handle);

    const Pictogram dog = Drawn("Pdog");
    // The first 60 bytes of a PNG stand for a file that was cut off.
    WriteFile(ImageUtility::GetImagePath("Pdog", _150), Drawing(150, Qt::red).left(60));
    const Tile broken(dog, _150);
    EXPECT_FALSE(broken.Await());

    Drawn("Pdog");
    EXPECT_TRUE(Tile(dog, _150).Await());
    // The failed viewer is still registered and gets the good picture once somebody else's request
    // succeeds, but no second answer.
    EXPECT_EQ(ColorOf(broken.picture), Qt::yellow);
    EXPECT_EQ(broken.answers, QList{false});
}

TEST_F(ImageStoreTest, OnlyPngAndJpegAreDecoded) {
    EXPECT_EQ(DecodePicture(Drawing(20, Qt::red, "jpeg")).width(), 20);
    EXPECT_TRUE(DecodePicture(Drawing(20, Qt::red, "bmp")).isNull());
    EXPECT_TRUE(DecodePicture(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)").isNull());
}

TEST_F(ImageStoreTest, AChangedPictureIsReloadedAtEveryLevel) {
    const Pictogram own = Drawn("my_photo.jpg");
    const Tile small(own, _50);
    const Tile large(own, _400);
    Tile released(own, _150);
    ASSERT_TRUE(small.Await() && large.Await() && released.Await());
    // No viewer is left at 150, yet the old picture may still be cached there. The update has to
    // replace that one too, or `fresh` would turn out yellow.
    released.handle.Release();

    ImageUtility::ForceTextureUpdate(Drawn("my_photo.jpg", Qt::green));
    const Tile fresh(own, _150);

    ASSERT_TRUE(fresh.Await());
    EXPECT_EQ(ColorOf(fresh.picture), Qt::green);
    EXPECT_TRUE(small.Turns(Qt::green));
    EXPECT_TRUE(large.Turns(Qt::green));
}

TEST_F(ImageStoreTest, ADeletedPictureLeavesItsOwnTreeAndTheCache) {
    const Tile tile(Drawn("-2.jpg"), _150);
    ASSERT_TRUE(tile.Await());
    // The same name in the server's tree must survive, as deletion goes by the tree that the name
    // belongs to.
    WriteFile(ImageUtility::GetServerImagePath("-2.jpg", _50), "other tree");

    ImageUtility::DeleteImageFile("-2.jpg");

    EXPECT_FALSE(ImageUtility::HasPicture("-2.jpg"));
    EXPECT_EQ(IO::CountFiles(ImageUtility::CustomImagesPath()), 0);
    EXPECT_TRUE(QFile::exists(ImageUtility::GetServerImagePath("-2.jpg", _50)));
    // A new picture under the deleted name must not be answered with the yellow one, which `tile`
    // still shows.
    const Tile heir(Drawn("-2.jpg", Qt::green), _150);
    ASSERT_TRUE(heir.Await());
    EXPECT_EQ(ColorOf(heir.picture), Qt::green);
}

TEST_F(ImageStoreTest, BlackAndWhiteRedrawsServerPicturesOnly) {
    const Pictogram dog = Drawn("Pdog");
    const Tile server(dog, _150);
    const Tile own(Drawn("-2.jpg"), _150);
    ASSERT_TRUE(server.Await() && own.Await());

    SetColorMode(MaterialType::BlackAndWhite);
    const Tile late(dog, _150);

    ASSERT_TRUE(late.Await());
    EXPECT_EQ(ColorOf(late.picture), Qt::white);
    // In the 150-pixel drawing (5, 5) is transparent ground, (28, 75) lies just outside the
    // square's edge at 30, and (75, 75) is in the black centre. The tile was asked for before the
    // mode changed and is redrawn without a new request.
    EXPECT_EQ(server.picture.pixelColor(5, 5), Qt::black) << "the ground";
    EXPECT_EQ(server.picture.pixelColor(28, 75), Qt::white) << "the rim";
    EXPECT_EQ(server.picture.pixelColor(75, 75), Qt::black) << "a dark part";
    EXPECT_EQ(ColorOf(own.picture), Qt::yellow);

    SetColorMode(MaterialType::Normal);
    EXPECT_TRUE(server.Turns(Qt::yellow));
}

TEST_F(ImageStoreTest, MigrationTakesExtensionsOffAndOverwritesNothing) {
    const QString level = ImageUtility::ServerImagesPath() + "/old/";
    // Each file holds its own name. "Pa.png" can become "Pa", but "Pb.png" has to stay, as "Pb" is
    // taken and must keep its content.
    for (const char* name : {"Pa.png", "Pb", "Pb.png"}) {
        WriteFile(level + name, name);
    }

    PictureMirror::Migration();

    EXPECT_EQ(QDir(level).entryList(QDir::Files), (QStringList{"Pa", "Pb", "Pb.png"}));
    EXPECT_EQ(ReadFile(level + "Pb"), "Pb");
}

TEST_F(ImageStoreTest, ABlackAndWhiteRenderingFollowsTheSymbolsThreshold) {
    const auto render = [&](const Pictogram& symbol) {
        std::optional<QImage> rendered;
        ImageUtility::GetBlackAndWhiteTexture(&owner, symbol, [&](const QImage& picture) { rendered = picture; });
        EXPECT_TRUE(StepUntil([&] { return rendered.has_value(); }));
        return rendered.value_or(QImage());
    };
    Pictogram dog = Drawn("Pdog", Qt::gray);
    // The rendering is 1000 pixels high although the largest file has 150.
    EXPECT_EQ(render(dog).height(), 1000);
    // Qt::gray has channels of about 160 of 255, or 0.63: above the threshold 0.4 it turns white,
    // below 0.7 black.
    EXPECT_EQ(ColorOf(render(dog)), Qt::white);
    dog.image_treshold = 0.7F;
    EXPECT_EQ(ColorOf(render(dog)), Qt::black);
    EXPECT_TRUE(notices.dialogs.isEmpty());

    // Without a picture the callback still runs, with a null image, and the user sees one dialog.
    EXPECT_TRUE(render(Pictogram()).isNull());
    EXPECT_EQ(notices.dialogs.size(), 1);
}

}  // namespace
}  // namespace ovra::test
