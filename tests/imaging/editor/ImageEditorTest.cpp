#include "data/images/ImageUtility.h"
#include "data/images/Pictures.h"
#include "framework/Native.h"
#include "imaging/editor/ImageEditor.h"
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
        QObject::connect(Native::Instance(), &Native::photoRequested, Native::Instance(),
                         [this](const Texture2DMethod& answer) { CameraDialog::Create(*this, answer); });
    }

    /// A photo file of that size, in the user's folder.
    QString PhotoFile(const QString& name, QSize size, const QColor& color = Qt::darkGreen) const {
        const QString path = folder.filePath("photos/" + name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(color);
        EXPECT_TRUE(photo.save(path));
        return path;
    }

    static QString Path(int symbol, ImageSize size) {
        return ImageUtility::GetCustomImagePath(QString("%1.jpg").arg(symbol), size);
    }

    /// The sizes of the symbol's files from the largest level down, each checked to be a JPEG.
    static QList<QSize> Levels(int symbol) {
        QList<QSize> sizes;
        for (auto level = kImageSizes.rbegin(); level != kImageSizes.rend(); ++level) {
            const QByteArray bytes = ReadFile(Path(symbol, *level));
            if (!bytes.isEmpty()) {
                EXPECT_TRUE(bytes.startsWith("\xFF\xD8\xFF"));
                sizes.append(QImage::fromData(bytes, "jpeg").size());
            }
        }
        return sizes;
    }

    /// Every answer that came, in order.
    BoolMethod Record() {
        return [this](bool written) { answers.append(written); };
    }

    bool WaitForAnswer(qsizetype count = 1) {
        return StepUntil([&] { return answers.size() >= count && !LoadBar::IsActive(); });
    }

    QList<bool> answers;
};

TEST_F(ImageEditorTest, AGalleryPictureIsWrittenAsJpegsAtTheLevelsItFills) {
    const int id = AddOwnSymbol("kubek");
    chosen = {PhotoFile("kubek.png", {1200, 900})};

    ImageEditor::SetImageFromGallery(Data::GetPictogram(id), Record(), false);
    EXPECT_TRUE(LoadBar::IsActive());

    ASSERT_TRUE(WaitForAnswer());
    EXPECT_THAT(answers, ElementsAre(true));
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
    chosen.insert(2, broken);

    ImageEditor::SetImageFromGallery(Data::GetPictogram(id), Record(), true);

    ASSERT_TRUE(WaitForAnswer());
    StepFrames(3);
    EXPECT_THAT(answers, ElementsAre(true));
    QStringList names;
    for (const PictogramPtr& child : Symbol(id).GetPictograms()) {
        names.append(child->GetName());
        EXPECT_FALSE(Levels(child->id).isEmpty()) << child->GetName().toStdString();
    }
    EXPECT_THAT(names, ElementsAre("kubek", "talerz", "łyżka"));
    EXPECT_EQ(Levels(Symbol(id).GetPictograms().at(1)->id), QList<QSize>{QSize(50, 50)});
    EXPECT_EQ(Symbol(id).image, "");
}

TEST_F(ImageEditorTest, BytesThatAreMissingOrNoPictureAnswerFalse) {
    const int id = AddOwnSymbol("kubek");
    const PictogramPtr symbol = Data::GetPictogram(id);
    ImageEditor::SetImageFromBytes(symbol, Record(), {});
    ImageEditor::SetImageFromBytes(symbol, Record(), "not a picture");
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_THAT(answers, ElementsAre(false, false));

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
    ImageEditor::SetImageFromBytes(
        Data::GetPictogram(second), [&](bool) { answered.append(second); },
        ReadFile(PhotoFile("talerz.png", {200, 200}, Qt::blue)));

    ASSERT_TRUE(StepUntil([&] { return answered.size() == 2 && !LoadBar::IsActive(); }));
    EXPECT_THAT(answered, UnorderedElementsAre(first, second));
    EXPECT_GT(ReadPicture(Path(first, _150)).pixelColor(75, 75).red(), 200);
    EXPECT_GT(ReadPicture(Path(second, _150)).pixelColor(75, 75).blue(), 200);
}

TEST_F(ImageEditorTest, ClearDropsTheAnswersOfRequestsUnderWay) {
    const int id = AddOwnSymbol("kubek");
    chosen = {PhotoFile("kubek.png", {200, 200})};
    bool called = false;
    ImageEditor::SetImageFromGallery(Data::GetPictogram(id), Record(), false);
    ImageEditor::SetCatalogue(kRootSymbol, [&] { called = true; });

    ImageEditor::Clear();
    StepFor(Seconds{1});

    EXPECT_TRUE(answers.isEmpty());
    EXPECT_FALSE(called);
}

TEST_F(ImageEditorTest, APhotoFromTheCameraBecomesThePicture) {
    hasCamera = true;
    const int id = AddOwnSymbol("kubek");
    ImageEditor::SetImageFromCamera(Data::GetPictogram(id), Record());
    ASSERT_TRUE(StepUntil([&] { return camera != nullptr; }));
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(Qt::yellow);
    camera->show(frame);
    StepFrames(1);

    screen.Tap("Zrób zdjęcie");

    ASSERT_TRUE(WaitForAnswer());
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(Levels(id), ElementsAre(QSize(400, 300), QSize(150, 112), QSize(50, 37)));
}

TEST_F(ImageEditorTest, AHandedOverPictureIsWrittenForTheSymbolAlone) {
    const int id = AddOwnSymbol("kubek");
    QImage picture(400, 400, QImage::Format_ARGB32);
    picture.fill(qRgba(255, 0, 0, 128));
    bool done = false;

    ImageEditor::SetImage(Data::GetPictogram(id), picture, [&] { done = true; });

    ASSERT_TRUE(StepUntil([&] { return done && !LoadBar::IsActive(); }));
    EXPECT_THAT(Levels(id), ElementsAre(QSize(400, 400), QSize(150, 150), QSize(50, 50)));
    const QColor flattened = ReadPicture(Path(id, _400)).pixelColor(200, 200);
    EXPECT_NEAR(flattened.green(), 126, 3);
}

}  // namespace
}  // namespace ovra::test
