/*
 * Drives opening, sharing, saving and picking of files against a fake system that records what it
 * was asked. Save and Pick turn callbacks into return values by stepping frames until the answer
 * comes. Tests then compare the fake's records, the files in the album and the toasts. A refused
 * or failed call still has to answer, so the callbacks are checked in those cases as well.
 */
#include <QDir>
#include <QImageReader>
#include <QImageWriter>

#include "framework/system/AndroidJavaUti.h"
#include "framework/system/Native.h"
#include "support/framework/Drawings.h"
#include "support/framework/FrameworkBench.h"
#include "support/platform/FakeSystem.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;

// Wider than high, so that a quarter turn shows in the size, and with an alpha channel, so that a
// clear colour stays clear until the save.
QImage Filled(const QColor& color) {
    QImage image(32, 16, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

class NativeTest : public FrameworkBench {
protected:
    void Build(Scene& built) override { built.Add<Native>(system.Devices()); }

    bool Save(const QImage& image, const QString& name) {
        std::optional<bool> saved;
        Native::SaveImage::Texture(&owner, image, name, [&](bool success) { saved = success; });
        // The callback writes to a local variable, so it has to come before the return. Without an
        // answer the result is false, but this expectation has then failed already.
        EXPECT_TRUE(StepUntil([&] { return saved.has_value(); }));
        return saved.value_or(false);
    }

    QImage Pick(const QStringList& chosen) {
        system.chosen = chosen;
        QList<QImage> answers;
        Native::LoadImage::FromGallery(&owner, [&](const QImage& image) { answers.append(image); });
        EXPECT_TRUE(StepUntil([&] { return !answers.isEmpty(); }));
        // Two more frames give a second, unwanted answer time to show up.
        StepFrames(2);
        EXPECT_EQ(answers.size(), 1);
        return answers.value(0);
    }

    FakeSystem system;
};

TEST_F(NativeTest, FilesOpenByTheirExtensionAndOnlyWebAddressesOpen) {
    // The part after the last dot decides, also in capitals. A dot in a folder name does not
    // count, and a file without an extension is opened with an empty type.
    const QList<std::pair<QString, QString>> cases{
        {"/a/board.PDF", "application/pdf"},
        {"/a/b.c.jpeg", "image/*"},
        {"/a/film.mkv", "video/*"},
        {"/a/voice.wav", "audio/*"},
        {"/a.png/plain", ""},
        {"/a/new.apk", "application/vnd.android.package-archive"},
    };
    for (const auto& [path, type] : cases) {
        AndroidJavaUti::URL::Open(path);
        EXPECT_EQ(system.openedFiles.last().path, path);
        EXPECT_EQ(system.openedFiles.last().mimeType, type) << qPrintable(path);
    }

    for (const char* address : {"file:///tmp/run.desktop", "/bin/sh", "", "https://example.org/new"}) {
        AndroidJavaUti::URL::OpenAddress(address);
    }
    EXPECT_THAT(system.openedAddresses, ElementsAre("https://example.org/new"));
}

TEST_F(NativeTest, TheAlbumKeepsEveryPictureInTheFormatOfItsName) {
    const QDir album(Profile::Paths().gallery + "/OVRA");
    EXPECT_TRUE(Save(Filled(Qt::red), "board.png"));
    EXPECT_TRUE(Save(Filled(Qt::blue), "board.png"));
    EXPECT_TRUE(Save(Filled(Qt::transparent), "photo.JPG"));
    EXPECT_EQ(QImage(album.filePath("board.png")).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(QImage(album.filePath("board (2).png")).pixelColor(0, 0), QColor(Qt::blue));
    // JPEG has no alpha channel, so the clear pixels must have become white; a PNG under this name
    // would still show them clear.
    EXPECT_EQ(QImage(album.filePath("photo.JPG"), "JPEG").pixelColor(0, 0), QColor(Qt::white));

    EXPECT_FALSE(Save(Filled(Qt::red), "../outside.png"));
    EXPECT_FALSE(Save(QImage(), "empty.png"));
    // The refused ../outside.png would land in the gallery itself, one level above OVRA, and this
    // count covers that too.
    EXPECT_EQ(IO::CountFiles(Profile::Paths().gallery), 3);
}

TEST_F(NativeTest, NothingIsSharedAfterAFailedWrite) {
    int done = 0;
    Native::Share::Image(Filled(Qt::black), "ja chcę pić", "Ovra", [&] { ++done; });
    ASSERT_EQ(system.shared.size(), 1);
    EXPECT_EQ(system.shared[0].picture.size(), QSize(32, 16));
    EXPECT_EQ(system.shared[0].message, "ja chcę pić");

    // An empty picture is not written, so the first one is still in the file.
    Native::Share::Image(QImage(), "boli mnie", "Ovra", [&] { ++done; });
    EXPECT_EQ(system.shared.size(), 1);
    // The callback runs after the failure as well.
    EXPECT_EQ(done, 2);
    EXPECT_THAT(notices.toasts, ElementsAre("Obraz i tekst skopiowano do schowka", "Nie udało się udostępnić obrazu"));
}

TEST_F(NativeTest, ThePickedPhotoComesUprightOrNotAtAll) {
    const QString photo = folder.filePath("misnamed.png");
    {
        QImageWriter writer(photo, "JPEG");
        // Stores the turn beside the unturned pixels, in a JPEG named .png. The reader has to go
        // by the content and apply the turn, so 32 by 16 becomes 16 by 32.
        writer.setTransformation(QImageIOHandler::TransformationRotate90);
        ASSERT_TRUE(writer.write(Filled(Qt::red)));
    }
    EXPECT_EQ(Pick({photo}).size(), QSize(16, 32));
    // Choosing nothing is no failure, so no toast may appear.
    EXPECT_TRUE(Pick({}).isNull());
    EXPECT_TRUE(notices.toasts.isEmpty());

    WriteFile(photo, "not a picture");
    EXPECT_TRUE(Pick({photo}).isNull());
    EXPECT_EQ(notices.toasts.size(), 1);

    for (const QStringList& chosen : {QStringList{}, QStringList{"a.png", "b.png"}}) {
        system.chosen = chosen;
        std::optional<std::pair<bool, QStringList>> answer;
        Native::LoadImage::MultiFromGallery(&owner, [&](bool ok, const QStringList& paths) { answer = {ok, paths}; });
        EXPECT_EQ(answer, std::pair(!chosen.isEmpty(), chosen));
    }
}

TEST_F(NativeTest, ADrawingPickedAsAPictureIsTurnedDownAsOneThatCannotBeRead) {
    const QString other = folder.filePath("private/other.png");
    // The other picture must exist under a full path; otherwise a drawing made from it could come
    // back null for the wrong reason.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(other).path()) && Filled(Qt::red).save(other));
    ASSERT_TRUE(QFileInfo(other).isAbsolute());
    const QString picked = folder.filePath("x.png");
    for (const QByteArray& drawing : {DrawingOf(other), CompressedDrawingOf(other)}) {
        WriteFile(picked, drawing);
        EXPECT_TRUE(Pick({picked}).isNull());
    }
    EXPECT_THAT(notices.toasts, ElementsAre("Nie udało się wczytać obrazka.", "Nie udało się wczytać obrazka."));
}

}  // namespace
}  // namespace ovra::test
