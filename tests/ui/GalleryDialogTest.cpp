/*
 * Picks pictures through the on-screen gallery from a temporary home folder and compares the paths
 * that come back. HOME points to that folder before the shell starts and gets its old value back
 * once the shell is torn down. Pick clears `answer` and opens the dialog; the callback fills it
 * later, so tests wait with StepUntil before reading it. An empty list means that the user left
 * without choosing, which is not the same as no answer yet.
 */
#include "support/ui/ShellBench.h"
#include "ui/controls/ControlTree.h"
#include "ui/system/GalleryDialog.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GalleryDialogTest : public ShellBench {
protected:
    void SetUp() override {
        home_ = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        pictures = home.filePath("Pictures");
        // The names cover a suffix in capitals, a subfolder, and a folder whose only picture is
        // hidden and which must therefore look empty.
        for (const QString name : {"a.png", "b.JPG", "Wakacje/c.png", "Puste/.hidden.png"}) {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            QDir().mkpath(QFileInfo(pictures + '/' + name).absolutePath());
            // The format is named because Qt would otherwise take it from the suffix, and "b.JPG"
            // would be written as JPEG.
            ASSERT_TRUE(picture.save(pictures + '/' + name, "PNG"));
        }
        WriteFile(pictures + "/notatki.txt", "no picture");
        ShellBench::SetUp();
    }

    void TearDown() override {
        ShellBench::TearDown();
        qputenv("HOME", home_);
    }

    void Pick(Gallery::Choice choice) {
        // Without this an answer from an earlier Pick would end the next wait at once.
        answer.reset();
        gallery.Pick(choice, [this](const QStringList& paths) { answer = paths; });
        StepFrames(2);
    }

    [[nodiscard]] QString Picture(const QString& name) const { return pictures + '/' + name; }

    QTemporaryDir home;
    QString pictures;
    ScreenGallery gallery;
    std::optional<QStringList> answer;

private:
    QByteArray home_;
};

TEST_F(GalleryDialogTest, OnePictureIsPickedByItsTileInAnyFolderAndTheFolderIsRemembered) {
    Pick(Gallery::Choice::One);
    EXPECT_TRUE(screen.Shows(pictures));
    EXPECT_NE(screen.Find("Folder Wakacje"), nullptr);
    EXPECT_NE(screen.Find("b.JPG"), nullptr);
    EXPECT_EQ(screen.Find("notatki.txt"), nullptr);
    screen.Screenshot("gallery-one");

    screen.Tap("Folder Wakacje");
    screen.Tap("c.png");

    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    EXPECT_THAT(*answer, ElementsAre(Picture("Wakacje/c.png")));
    EXPECT_EQ(screen.Find("c.png"), nullptr);

    // The dialog opens again in the folder of the last picture, so "c.png" is there without going
    // into "Wakacje".
    Pick(Gallery::Choice::One);
    EXPECT_NE(screen.Find("c.png"), nullptr);
    screen.Tap("Folder wyżej");
    screen.Tap("Folder Puste");
    EXPECT_TRUE(screen.Shows("W tym folderze nie ma obrazów ani folderów."));
    // The home folder is the temporary one, so "Pictures" appears in it as an ordinary folder.
    screen.Tap("Folder domowy");
    EXPECT_NE(screen.Find("Folder Pictures"), nullptr);
    screen.Tap("Obrazy");
    EXPECT_NE(screen.Find("a.png"), nullptr);
    screen.Press(Qt::Key_Escape);
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    EXPECT_THAT(*answer, IsEmpty());
}

TEST_F(GalleryDialogTest, SeveralPicturesAreChosenInTurnAcrossFoldersAndConfirmed) {
    Pick(Gallery::Choice::Several);
    EXPECT_TRUE(screen.Shows("Wybierz obrazy"));
    EXPECT_EQ(screen.Find("Wybierz"), nullptr) << "nothing is chosen yet";

    // Tapping a chosen picture takes it out, and tapping it again puts it at the end: b, then b a,
    // then a, then a b. With "c.png" added, the answer is a, b, c.
    screen.Tap("b.JPG");
    screen.Tap("a.png");
    screen.Tap("b.JPG");
    screen.Tap("b.JPG");
    screen.Tap("Folder Wakacje");
    screen.Tap("c.png");
    screen.Screenshot("gallery-several");
    screen.Tap("Folder wyżej");
    // The choice must survive leaving the folder and coming back.
    EXPECT_TRUE(screen.Find("a.png")->property("selected").toBool());

    screen.Tap("Wybierz (3)");

    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    EXPECT_THAT(*answer, ElementsAre(Picture("a.png"), Picture("b.JPG"), Picture("Wakacje/c.png")));
}

TEST_F(GalleryDialogTest, EveryControlCanBeReachedInEveryLanguageAndSize) {
    const std::pair<QString, QSize> cases[] = {
        {"Polish", {1280, 800}}, {"English", {800, 480}}, {"German", {480, 800}}, {"Ukrainian", {1280, 800}}};
    for (const auto& [language, size] : cases) {
        Choose("language", language);
        screen.Resize(size);
        Pick(Gallery::Choice::Several);
        // The confirm button is there only once something is chosen, so this tap brings it into
        // the check.
        screen.Tap("a.png");
        screen.Screenshot("gallery-" + language);
        const QList<Selectable*> controls = ControlsOf(Stage::Instance()->LayerItem(Layer::Dialog));
        // A lower bound, since the loop below would pass without checking anything if no controls
        // were found.
        EXPECT_GE(controls.size(), 9) << language.toStdString();
        for (const Selectable* control : controls) {
            EXPECT_TRUE(screen.Find(control->Name())) << control->Name().toStdString();
            EXPECT_GE(std::min(control->width(), control->height()), 48) << control->Name().toStdString();
        }
        screen.Press(Qt::Key_Escape);
        // Waits for the dialog's answer before the next case changes the language and the window
        // size.
        ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    }
}

}  // namespace
}  // namespace ovra::test
