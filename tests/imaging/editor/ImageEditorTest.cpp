/*
 * Runs the image editor inside a simulated system and a stepped scene, and checks what reaches the
 * disk, the symbol and the answer callback. Gallery tests first put the files to be picked into
 * `chosen`; camera, composer and byte requests get their picture from the fake camera, the
 * composer or the call itself. Results come later than the call, so the tests step the scene until
 * a condition holds, mostly until an answer has come and the load bar is gone. The written files
 * are then read back level by level, which shows both which sizes were made and how they were
 * scaled.
 */
#include "data/images/ImageUtility.h"
#include "data/images/Pictures.h"
#include "framework/system/Native.h"
#include "imaging/composer/PictogramComposer.h"
#include "imaging/crop/PictogramCrop.h"
#include "imaging/editor/ImageEditor.h"
#include "settings/TextTranslationModule.h"
#include "support/framework/Drawings.h"
#include "support/platform/FakeSystem.h"
#include "support/ui/ShellBench.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/system/CameraDialog.h"

namespace ovra::test {
namespace {

using enum ImageSize;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class ImageEditorTest : public FakeSystem, public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        apiLevel = 22;
        built.Add<Native>(Devices());
        built.Add<ImageEditor>();
        built.Add<PictogramCrop>();
        built.Add<PictogramComposer>();
        // Has to follow the adding of Native, because the connection needs its instance. It is
        // both sender and context here, so the connection ends with it. The camera tests depend on
        // this: a photo request opens the dialog, which carries the answer callback with it.
        QObject::connect(Native::Instance(), &Native::photoRequested, Native::Instance(),
                         [this](const Texture2DMethod& answer) { CameraDialog::Create(*this, answer); });
    }

    /// A photo file of that size, in the user's folder.
    QString PhotoFile(const QString& name, QSize size, const QColor& color = Qt::darkGreen) const {
        const QString path = folder.filePath("photos/" + name);
        // QImage::save makes no folders, so the path must exist first. The name's suffix picks the
        // format: "kubek.jpg" is written as a JPEG, "kubek.png" as a PNG.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(color);
        // EXPECT and not ASSERT, since ASSERT returns without a value and would not compile in a
        // function that returns one.
        EXPECT_TRUE(photo.save(path));
        return path;
    }

    // The file name is the same at every level and equals what the symbol's `image` field holds
    // after a write; only the size changes the path.
    static QString Path(int symbol, ImageSize size) {
        return ImageUtility::GetCustomImagePath(QString("%1.jpg").arg(symbol), size);
    }

    /// The sizes of the symbol's files from the largest level down, each checked to be a JPEG.
    static QList<QSize> Levels(int symbol) {
        QList<QSize> sizes;
        // Walks the sizes backwards so that the expected lists read from large to small.
        for (auto level = kImageSizes.rbegin(); level != kImageSizes.rend(); ++level) {
            const QByteArray bytes = ReadFile(Path(symbol, *level));
            // A level without a file is skipped, so the length of the list tells how many levels
            // were written. A file that is there but cannot be decoded still adds an empty size
            // and makes the comparison fail.
            if (!bytes.isEmpty()) {
                EXPECT_TRUE(bytes.startsWith("\xFF\xD8\xFF"));
                sizes.append(QImage::fromData(bytes, "jpeg").size());
            }
        }
        return sizes;
    }

    /// Every answer that came, in order.
    BoolMethod Record() {
        // All requests given this callback share one list, so its length also shows an answer that
        // came twice. The lambda holds `this` and must not be called after the fixture is gone.
        return [this](bool written) { answers.append(written); };
    }

    // `count` is the total since the list was last empty, not the number of new answers: after two
    // answers, the next one is awaited with 3. The load bar is part of the condition because an
    // answer alone does not prove that the bar has closed.
    bool WaitForAnswer(qsizetype count = 1) {
        return StepUntil([&] { return answers.size() >= count && !LoadBar::IsActive(); });
    }

    QList<bool> answers;
};

TEST_F(ImageEditorTest, AGalleryPictureIsWrittenAsJpegsAtTheLevelsItFills) {
    const int id = AddOwnSymbol("kubek");
    chosen = {PhotoFile("kubek.png", {1200, 900})};

    // With `false` the picked file becomes the symbol's own picture; with `true` the picked files
    // become child symbols.
    ImageEditor::SetImageFromGallery(Data::GetPictogram(id), Record(), false);
    // Checked before the scene takes a step: the bar must be up by the time the call returns.
    EXPECT_TRUE(LoadBar::IsActive());

    ASSERT_TRUE(WaitForAnswer());
    EXPECT_THAT(answers, ElementsAre(true));
    // The longer side is fitted to each level and the other side is cut to whole pixels: 900 x 150
    // / 1200 = 112.5 gives 112, and 900 x 50 / 1200 = 37.5 gives 37.
    EXPECT_THAT(Levels(id),
                ElementsAre(QSize(1000, 750), QSize(700, 525), QSize(400, 300), QSize(150, 112), QSize(50, 37)));
    EXPECT_EQ(Symbol(id).image, QString("%1.jpg").arg(id));
    EXPECT_EQ(Symbol(id).GetName(), "kubek");
}

TEST_F(ImageEditorTest, ACancelledPickSaysSoCallsNothingAndLeavesTheSymbol) {
    const int id = AddOwnSymbol("kubek");
    chosen = {};

    ImageEditor::SetImageFromGallery(Data::GetPictogram(id), Record(), true);
    ASSERT_TRUE(StepUntil([&] { return screen.Shows("Nie udało się wczytać obrazka."); }));

    // A few more frames give a late callback the chance to arrive before its absence is checked.
    StepFrames(5);
    EXPECT_FALSE(LoadBar::IsActive());
    EXPECT_TRUE(answers.isEmpty());
    ASSERT_NE(Data::GetPictogram(id), nullptr);
    EXPECT_EQ(Symbol(id).image, "");
}

TEST_F(ImageEditorTest, SeveralPicturesBecomeChildrenAndWhatIsNoPictureMakesNone) {
    const int id = AddOwnSymbol("kuchnia");
    const QString broken = folder.filePath("photos/zepsuty.jpg");
    chosen = {PhotoFile("kubek.jpg", {300, 200}), folder.filePath("photos/gone.png"), PhotoFile("talerz.png", {40, 40}),
              PhotoFile("łyżka.JPG", {800, 800})};
    WriteFile(broken, "not a picture");
    // With this and the insert at 1 further down, the order is kubek, rysunek, gone, zepsuty,
    // talerz, łyżka. The three that are no readable picture stand between good ones, so a failure
    // must not end the batch.
    chosen.insert(2, broken);
    const QString drawing = folder.filePath("photos/rysunek.png");
    WriteFile(drawing, DrawingOf(chosen.first()));
    chosen.insert(1, drawing);

    ImageEditor::SetImageFromGallery(Data::GetPictogram(id), Record(), true);

    // The whole batch gives one answer, and it is true although half of the files made no child.
    ASSERT_TRUE(WaitForAnswer());
    StepFrames(3);
    EXPECT_THAT(answers, ElementsAre(true));
    QStringList names;
    for (const PictogramPtr& child : Symbol(id).GetPictograms()) {
        names.append(child->GetName());
        EXPECT_FALSE(Levels(child->id).isEmpty()) << child->GetName().toStdString();
    }
    // Children keep the order of the pick and are named after the file without its suffix; the
    // suffix in capitals is accepted too.
    EXPECT_THAT(names, ElementsAre("kubek", "talerz", "łyżka"));
    // 40 x 40 fills no level at all. Such a picture is enlarged to the smallest one, so that a
    // child never ends up without a file.
    EXPECT_EQ(Levels(Symbol(id).GetPictograms().at(1)->id), QList<QSize>{QSize(50, 50)});
    EXPECT_EQ(Symbol(id).image, "");
}

TEST_F(ImageEditorTest, ADrawingPickedAsAPictureIsTurnedDownAsOneThatCannotBeRead) {
    const int id = AddOwnSymbol("kubek");
    const QString other = PhotoFile("inny.png", {300, 200}, Qt::red);
    const QString picked = folder.filePath("photos/x.png");
    // Both forms are stored under a .png name, so the content has to decide and not the suffix.
    for (const QByteArray& drawing : {DrawingOf(other), CompressedDrawingOf(other)}) {
        WriteFile(picked, drawing);
        chosen = {picked};
        ImageEditor::SetImageFromGallery(Data::GetPictogram(id), Record(), false);
        ASSERT_TRUE(StepUntil([&] { return screen.Shows("Nie udało się wczytać obrazka."); }));
        // Closes the message, or the next round would find the old one and pass without waiting
        // for its own.
        screen.Tap("OK");
        StepFrames(3);
    }
    // The same content handed over as bytes does answer. The single false in the list therefore
    // also proves that the two gallery picks before it called nothing.
    ImageEditor::SetImageFromBytes(Data::GetPictogram(id), Record(), DrawingOf(other));
    ASSERT_TRUE(StepUntil([&] { return !answers.isEmpty(); }));

    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(Symbol(id).image, "");
    EXPECT_TRUE(Levels(id).isEmpty());
}

TEST_F(ImageEditorTest, BytesThatAreMissingOrNoPictureAnswerFalse) {
    const int id = AddOwnSymbol("kubek");
    const PictogramPtr symbol = Data::GetPictogram(id);
    // Two requests without a pause between them: each must give its own false, for empty bytes as
    // for unreadable ones.
    ImageEditor::SetImageFromBytes(symbol, Record(), {});
    ImageEditor::SetImageFromBytes(symbol, Record(), "not a picture");
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_THAT(answers, ElementsAre(false, false));

    // At level 150 the height is 10 x 150 / 1000 = 1.5, cut to 1. At level 50 it is 0.5, which
    // would be cut to 0 and leave an empty picture, so it is raised to 1.
    ImageEditor::SetImageFromBytes(symbol, Record(), ReadFile(PhotoFile("a.png", {1000, 10})));
    ASSERT_TRUE(WaitForAnswer(3));
    EXPECT_EQ(answers.last(), true);
    // A thin picture keeps at least one pixel at every level.
    EXPECT_THAT(Levels(id), ElementsAre(QSize(1000, 10), QSize(700, 7), QSize(400, 4), QSize(150, 1), QSize(50, 1)));
}

TEST_F(ImageEditorTest, EachRequestKeepsItsOwnSymbolAndCallback) {
    const int first = AddOwnSymbol("kubek");
    const int second = AddOwnSymbol("talerz");
    chosen = {PhotoFile("kubek.png", {200, 200}, Qt::red)};
    QList<int> answered;

    ImageEditor::SetImageFromGallery(
        Data::GetPictogram(first), [&](bool) { answered.append(first); }, false);
    // Starts while the first request is still under way. If the editor kept just one current
    // symbol or callback, the second would take over the first one's result.
    ImageEditor::SetImageFromBytes(
        Data::GetPictogram(second), [&](bool) { answered.append(second); },
        ReadFile(PhotoFile("talerz.png", {200, 200}, Qt::blue)));

    ASSERT_TRUE(StepUntil([&] { return answered.size() == 2 && !LoadBar::IsActive(); }));
    // The two requests run side by side, so the order of their answers is left open.
    EXPECT_THAT(answered, UnorderedElementsAre(first, second));
    // JPEG changes colours slightly, hence a threshold instead of the exact 255.
    EXPECT_GT(ReadPicture(Path(first, _150)).pixelColor(75, 75).red(), 200);
    EXPECT_GT(ReadPicture(Path(second, _150)).pixelColor(75, 75).blue(), 200);
}

TEST_F(ImageEditorTest, ClearDropsTheAnswersOfRequestsUnderWay) {
    const int id = AddOwnSymbol("kubek");
    chosen = {PhotoFile("kubek.png", {200, 200})};
    bool called = false;
    ImageEditor::SetImageFromGallery(Data::GetPictogram(id), Record(), false);
    // A request of another kind, to show that Clear reaches it as well.
    ImageEditor::SetCatalogue(kRootSymbol, [&] { called = true; });

    ImageEditor::Clear();
    // Nothing signals that a callback was dropped, so the test lets a fixed time pass in which it
    // would have come.
    StepFor(Seconds{1});

    EXPECT_TRUE(answers.isEmpty());
    EXPECT_FALSE(called);

    // Also in the middle of several files.
    chosen = {PhotoFile("a.png", {200, 200}), PhotoFile("b.png", {200, 200}), PhotoFile("c.png", {200, 200})};
    ImageEditor::SetImageFromGallery(Data::GetPictogram(id), Record(), true);
    // The first child shows that the batch has begun, which places Clear between two files.
    ASSERT_TRUE(StepUntil([&] { return !Symbol(id).Children.isEmpty(); }));
    ImageEditor::Clear();
    EXPECT_TRUE(StepUntil([] { return !LoadBar::IsActive(); }));
    StepFrames(3);
    EXPECT_TRUE(answers.isEmpty());
    // How many children were made before Clear took hold depends on timing; fewer than three
    // proves that the rest of the batch was given up.
    EXPECT_LT(Symbol(id).Children.size(), 3);
}

TEST_F(ImageEditorTest, TheLatestRequestIsAnsweredOnceAndItsSymbolServesTheShortForms) {
    hasCamera = true;
    const int id = AddOwnSymbol("kubek");
    chosen = {PhotoFile("kubek.png", {200, 200}, Qt::red)};
    ImageEditor::SetImageFromGallery(Data::GetPictogram(id), Record(), false);

    // Dismissed while the file is read: the picture is still written, but the answer was false, once.
    ImageEditor::Instance()->DismissImage();
    // The first dismissal has used up the answer, so this one must add nothing to the list.
    ImageEditor::Instance()->DismissImage();
    ASSERT_TRUE(StepUntil([&] { return !LoadBar::IsActive() && !Levels(id).isEmpty(); }));
    StepFrames(3);
    EXPECT_THAT(answers, ElementsAre(false));

    // A picture handed to the latest request.
    answers.clear();
    // Names no symbol: the request goes to the one of the latest request, here `id`.
    ImageEditor::SetImageFromCamera(Record());
    ASSERT_TRUE(StepUntil([&] { return camera != nullptr; }));
    QImage blue(300, 300, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // Stands in for a photo: the picture goes straight to the latest request while the camera
    // dialog stays open.
    ImageEditor::Instance()->ScaleAndSet(blue);
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_GT(ReadPicture(Path(id, _150)).pixelColor(75, 75).blue(), 200);
    // 300 x 300 fills 150 and 50 but not 400, and a picture is not enlarged to reach a higher
    // level.
    EXPECT_THAT(Levels(id), ElementsAre(QSize(150, 150), QSize(50, 50)));
    // Closes the camera dialog, which was left open because the picture did not come through it.
    screen.Tap("Anuluj");

    // The short gallery form picks several for the same symbol.
    answers.clear();
    chosen = {PhotoFile("a.png", {100, 100}), PhotoFile("b.png", {100, 100})};
    ImageEditor::SetImageFromGallery(Record());
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(Symbol(id).Children.size(), 2);

    // After Clear there is no latest request.
    ImageEditor::Clear();
    answers.clear();
    ImageEditor::Instance()->DismissImage();
    // Neither call has a request to answer now, and both must cope with that.
    ImageEditor::Instance()->ScaleAndSet(blue);
    StepFor(Seconds{1});
    EXPECT_TRUE(answers.isEmpty());
}

TEST_F(ImageEditorTest, APhotoFromTheCameraBecomesThePicture) {
    hasCamera = true;
    const int id = AddOwnSymbol("kubek");
    ImageEditor::SetImageFromCamera(Data::GetPictogram(id), Record());
    ASSERT_TRUE(StepUntil([&] { return camera != nullptr; }));
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(Qt::yellow);
    // Gives the dialog a frame to photograph; the step after it lets the frame arrive before the
    // button is pressed.
    camera->show(frame);
    StepFrames(1);

    screen.Tap("Zrób zdjęcie");

    ASSERT_TRUE(WaitForAnswer());
    EXPECT_THAT(answers, ElementsAre(true));
    // 640 x 480 falls short of 700, so 400 is the largest level written.
    EXPECT_THAT(Levels(id), ElementsAre(QSize(400, 300), QSize(150, 112), QSize(50, 37)));
}

TEST_F(ImageEditorTest, AHandedOverPictureIsWrittenForTheSymbolAlone) {
    const int id = AddOwnSymbol("kubek");
    QImage picture(400, 400, QImage::Format_ARGB32);
    // Half transparent, because JPEG has no alpha and the picture must be laid on white first.
    // That leaves 255 x 127 / 255 = 127 of green; the tolerance below covers rounding and JPEG
    // loss.
    picture.fill(qRgba(255, 0, 0, 128));
    bool done = false;

    ImageEditor::SetImage(Data::GetPictogram(id), picture, [&] { done = true; });

    ASSERT_TRUE(StepUntil([&] { return done && !LoadBar::IsActive(); }));
    EXPECT_THAT(Levels(id), ElementsAre(QSize(400, 400), QSize(150, 150), QSize(50, 50)));
    const QColor flattened = ReadPicture(Path(id, _400)).pixelColor(200, 200);
    EXPECT_NEAR(flattened.green(), 126, 3);
}

TEST_F(ImageEditorTest, TheComposerOpensOnTheSymbolsPictureAndItsAcceptedPictureAndNameBecomeTheSymbols) {
    const int id = AddOwnSymbol("kubek");
    PictogramComposer& composer = *PictogramComposer::Instance();

    ImageEditor::SetImageFromComposer(Data::GetPictogram(id), Record(), 1000, 1000);
    ASSERT_TRUE(StepUntil([&] { return composer.IsOpen(); }));
    // The symbol has no picture yet, so the composer opens on a white canvas of the requested
    // size.
    EXPECT_EQ(composer.Texture().size(), QSize(1000, 1000));
    EXPECT_EQ(composer.Texture().pixel(500, 500), qRgb(255, 255, 255));
    EXPECT_EQ(composer.Name(), "kubek");

    // Changes the picture as well as the name, so that there is something to accept.
    composer.Rotate(true);
    composer.setProperty("name", "kubek Ali");
    composer.Accept();
    // Changed work is written only after this confirmation; Accept alone does not finish the
    // request.
    screen.Tap(TextTranslationModule::GetWord("Tak"));
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(Symbol(id).GetName(), "kubek Ali");
    EXPECT_THAT(Levels(id),
                ElementsAre(QSize(1000, 1000), QSize(700, 700), QSize(400, 400), QSize(150, 150), QSize(50, 50)));

    // The next opening shows what was written; leaving it unchanged sets nothing.
    QImage red(400, 300, QImage::Format_RGB32);
    red.fill(Qt::red);
    bool set = false;
    ImageEditor::SetImage(Data::GetPictogram(id), red, [&] { set = true; });
    ASSERT_TRUE(StepUntil([&] { return set; }));
    ImageEditor::SetImageFromComposer(Data::GetPictogram(id), Record(), 1000, 1000);
    // The canvas was 1000 wide before, so a width of 400 tells that the new picture has been
    // loaded. It also shows that the requested size does not stretch an existing picture.
    ASSERT_TRUE(StepUntil([&] { return composer.IsOpen() && composer.Texture().width() == 400; }));
    EXPECT_GT(composer.Texture().pixelColor(200, 150).red(), 240);
    EXPECT_LT(composer.Texture().pixelColor(200, 150).green(), 20);
    // Nothing was changed, so no confirmation needs a tap and the answer is false.
    composer.Accept();
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_FALSE(answers.last());
}

TEST_F(ImageEditorTest, ACancelledPickWhileTheComposerIsOpenLeavesTheComposersAnswerWhereItWas) {
    const int id = AddOwnSymbol("kubek");
    PictogramComposer& composer = *PictogramComposer::Instance();
    ImageEditor::SetImageFromComposer(Data::GetPictogram(id), Record(), 300, 200);
    ASSERT_TRUE(StepUntil([&] { return composer.IsOpen(); }));
    EXPECT_EQ(composer.Texture().size(), QSize(300, 200));

    chosen = {};
    bool picked = false;
    // A second request with its own callback while the first waits in the composer. Its failure
    // must neither answer nor discard the composer's request.
    ImageEditor::SetImageFromGallery(
        Data::GetPictogram(id), [&](bool) { picked = true; }, false);
    ASSERT_TRUE(StepUntil([&] { return screen.Shows("Nie udało się wczytać obrazka."); }));
    screen.Tap("OK");

    composer.Cancel();
    ASSERT_TRUE(StepUntil([&] { return !answers.isEmpty(); }));
    // Exactly one false, given by Cancel; the failed pick has added nothing.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(picked);
    EXPECT_FALSE(composer.IsOpen());
}

TEST_F(ImageEditorTest, InBlackAndWhiteTheComposerShowsAServerPictureAsTheBoardDoes) {
    PictogramComposer& composer = *PictogramComposer::Instance();
    // Reads the composer's texture anew at each call, so the same check serves before and after
    // the setting changes. Equal channels in the middle pixel count as grey.
    const auto grey = [&] {
        const QColor middle = composer.Texture().pixelColor(composer.Texture().rect().center());
        return middle.red() == middle.green() && middle.green() == middle.blue();
    };
    ImageEditor::SetImageFromComposer(Data::GetPictogram(sample::kWater), Record(), 1000, 1000);
    ASSERT_TRUE(StepUntil([&] { return composer.IsOpen() && !composer.Texture().isNull(); }));
    // Shows that the sample is coloured to begin with; otherwise the check in black and white
    // would prove nothing.
    EXPECT_FALSE(grey());
    composer.Accept();

    Choose("picsColors", "blackAndWhite");
    ImageEditor::SetImageFromComposer(Data::GetPictogram(sample::kWater), Record(), 1000, 1000);
    // Being open does not yet mean that the picture has arrived, so the height is awaited too.
    ASSERT_TRUE(StepUntil([&] { return composer.IsOpen() && composer.Texture().height() == 1000; }));
    EXPECT_TRUE(grey());
}

}  // namespace
}  // namespace ovra::test
