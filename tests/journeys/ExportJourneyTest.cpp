/*
 * Adds two symbols to a library folder, exports the built-in ones and reads the result back from
 * disk. The stages depend on each other: the photo made first must be absent from the pack, and
 * the pack of the first run must still be there after a second run is cancelled. Imports and
 * exports go on across frames, so the journey steps the app until a condition holds before it
 * looks at the library or the files.
 */
#include <QDirIterator>
#include <QImageReader>

#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "imaging/export/ExportImages.h"
#include "library/book/View_Book.h"
#include "settings/language/Lang.h"
#include "support/journeys/Journey.h"
#include "ui/dialogs/LoadBar.h"

namespace ovra::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// A carer adds a photo and a copy to the library, then exports the built-in symbols, by touch.
class ExportJourney : public Journey {
protected:
    // The question must already be open, as the text goes straight to the screen and Return
    // confirms it.
    void Answer(const QString& text) {
        Screen().Type(text);
        Screen().Press(Qt::Key_Return);
    }

    // The language in the name keeps the two "progress" pictures apart, one taken before the
    // switch to English and one after it.
    void Look(const QString& name) {
        Screen().Screenshot(QString("export-%1-%2").arg(Lang::GetCurrentLanguage(), name));
    }

    // Symbols made by the user have ids below 0. The order of the folder is kept, so the test
    // takes the first as the photo and the last as the later copy.
    [[nodiscard]] static QList<int> OwnIn(int folder) {
        QList<int> own;
        for (const int id : Data::GetPictogram(folder)->Children) {
            if (id < 0) {
                own.append(id);
            }
        }
        return own;
    }

    // A wrong format fails the expectation but the size is still returned. A file that can't be
    // read gives a null image of size 0 x 0, so the caller's comparison fails as well.
    [[nodiscard]] static QSize Largest(const QString& picture) {
        QImageReader reader(ImageUtility::GetBestImagePath(picture, ImageSize::_1000));
        EXPECT_EQ(reader.format(), "jpeg");
        return reader.read().size();
    }

    [[nodiscard]] static bool Exporting() { return ExportImages::Instance()->IsRunning(); }
};

TEST_F(ExportJourney, APhotoAndACopyJoinTheLibraryAndTheBuiltInSymbolsAreExported) {
    system.hasCamera = true;
    LaunchAtHome();
    Tap("Biblioteka symboli");
    Tap("Tryb edycji");
    const int folder = View_Book::Instance()->Container().GetCurrentID();

    // A photo from the camera.
    Tap("Dodaj");
    Look("panel");
    Tap("Zrób zdjęcie");
    Answer("aparat");
    // The camera appears some frames after the name is confirmed. Without this wait, show() below
    // would be called through a null pointer.
    ASSERT_TRUE(StepUntil([this] { return system.camera != nullptr; }));
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(Qt::darkMagenta);
    system.camera->show(frame);
    StepFrames(1);
    Look("viewfinder");
    // The same words as on the panel, but with the viewfinder up this tap takes the picture.
    Tap("Zrób zdjęcie");
    ASSERT_TRUE(StepUntil([] { return !LoadBar::IsActive() && View_Book::Instance()->IsActive(); }));
    ASSERT_EQ(OwnIn(folder).size(), 1);
    const PictogramPtr photo = Data::GetPictogram(OwnIn(folder).first());
    EXPECT_EQ(photo->GetName(), "aparat");
    // The longer side is brought to 1000, and 720 * 1000 / 1280 = 562.5 is stored as 562.
    EXPECT_EQ(Largest(photo->image), QSize(1000, 562));

    // A copy of a built-in symbol, picture and all.
    const PictogramPtr original = Data::GetPictogram(Data::GetPictogram(folder)->Children.first());
    ASSERT_FALSE(original->HasChildren());
    Tap("Dodaj");
    Tap("Kopia innego symbolu");
    Screen().Tap(original->GetName());
    Tap("Gotowe");
    ASSERT_TRUE(StepUntil([] { return !LoadBar::IsActive() && View_Book::Instance()->IsActive(); }));
    ASSERT_EQ(OwnIn(folder).size(), 2);
    const PictogramPtr copy = Data::GetPictogram(OwnIn(folder).last());
    EXPECT_EQ(copy->GetName(), original->GetName());
    EXPECT_TRUE(ImageUtility::HasPicture(copy->GetImage()));

    // The built-in symbols, from the library's menu.
    Tap("Narzędzia");
    Tap("Eksportuj symbole");
    Look("progress");
    // Several hundred pictures are written, so the wait gets two minutes of its own.
    ASSERT_TRUE(StepUntil([] { return !Exporting(); }, Seconds{120}));
    const QString pack = ExportImages::Instance()->Folder();
    ASSERT_FALSE(system.openedFiles.isEmpty());
    EXPECT_EQ(system.openedFiles.last().path, pack);
    Look("done");
    Tap("OK");

    int pictures = 0;
    QStringList names;
    for (QDirIterator files(pack, {"*.jpg"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QImageReader reader(files.next());
        ASSERT_EQ(reader.format(), "jpeg") << files.filePath().toStdString();
        const QImage picture = reader.read();
        EXPECT_FALSE(picture.isNull());
        EXPECT_LE(std::max(picture.width(), picture.height()), 400);
        names.append(files.fileInfo().completeBaseName());
        ++pictures;
    }
    EXPECT_GT(pictures, 500);
    // Own symbols stay out of the pack.
    EXPECT_THAT(names, testing::Not(Contains("aparat")));
    // A catalog is a folder with its own picture.
    const auto catalog = std::ranges::find_if(Data::GetPictogram(kRootSymbol)->Children,
                                              [](int id) { return id >= 0 && Data::GetPictogram(id)->HasChildren(); });
    ASSERT_NE(catalog, Data::GetPictogram(kRootSymbol)->Children.end());
    // Folders in the pack have lower-case names: a catalog "Owoce" is looked for as "owoce/folder
    // owoce.jpg".
    const QString catalogName = Data::GetPictogramName(*catalog).toLower();
    EXPECT_TRUE(QFileInfo::exists(QString("%1/%2/folder %2.jpg").arg(pack, catalogName)));
    EXPECT_TRUE(QFileInfo::exists(pack + "/symbole - informacje.txt"));

    // In English, the progress and the way to stop it.
    Lang::SetLanguage("English");
    Tap("Narzędzia");
    Tap("Eksportuj symbole");
    Look("progress");
    Tap("Anuluj");
    ASSERT_TRUE(StepUntil([] { return !Exporting(); }));
    EXPECT_TRUE(QFileInfo::exists(pack + "/symbole - informacje.txt"));
}

}  // namespace
}  // namespace ovra::test
