/*
 * Opens the gallery's file dialog inside a real window, works it with synthetic taps and keys, and
 * checks the paths it answers with. A test starts a pick, finds parts of the dialog by their
 * visible text in the window's item tree, taps them, and waits for `answers` to grow. Since
 * `answers` is only appended to, the counts that the tests wait for are running totals within one
 * test. SetUp points HOME to a temporary folder with a few pictures before any pick, and TearDown
 * puts it back.
 */
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

#include "platform/desktop/system/FileDialogGallery.h"
#include "platform/desktop/system/TouchDialogLook.h"
#include "support/platform/TestBasics.h"

namespace ovra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Counts the back keys that reach the app's own handlers, which were installed on the window before any dialog.
class BackKeys : public QObject {
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            ++count;
        }
        // False lets the key go on to the window, so counting takes nothing from the other
        // handlers.
        return false;
    }

    int count = 0;
};

// Depth first, a parent before its children, and a hidden item ends its branch. The order matters
// to Find, which takes the first match.
QList<QQuickItem*> VisibleItems(QQuickItem* item) {
    QList<QQuickItem*> items;
    if (item->isVisible()) {
        items.append(item);
        for (QQuickItem* child : item->childItems()) {
            items += VisibleItems(child);
        }
    }
    return items;
}

class FileDialogGalleryTest : public testing::Test {
protected:
    void SetUp() override {
        home_ = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        pictures = home.filePath("Pictures");
        for (const QString name : {"a.png", "b.JPG", "Holiday/c.png"}) {
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::green);
            // QImage::save makes no folders, so Holiday must exist before c.png is written.
            QDir().mkpath(QFileInfo(pictures + '/' + name).absolutePath());
            ASSERT_TRUE(picture.save(pictures + '/' + name, "PNG"));
        }
        WriteFile(pictures + "/notes.txt", "not a picture");

        window.resize(1280, 800);
        // Qt asks the filter installed last first, so a filter that a dialog adds later sees a key
        // before this one does.
        window.installEventFilter(&backKeys);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QQmlComponent layer(&engine);
        layer.setData("import QtQuick\nItem { anchors.fill: parent }", {});
        parent.reset(qobject_cast<QQuickItem*>(layer.create()));
        // This sets only the visual parent; `parent` still owns the item, and resetting it deletes
        // the layer with what hangs below it.
        parent->setParentItem(window.contentItem());
    }

    void TearDown() override {
        qputenv("HOME", home_);
        // Qt keeps the pictures of the dialog's icons for a while, and deletes their textures on the next frame.
        parent.reset();
        HandleEvents();
        window.releaseResources();
        // The spy is made before update(), so a frame that is swapped at once is not missed.
        QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
        window.update();
        EXPECT_TRUE(drawn.wait());
    }

    // Runs when the gallery asks, not when the fixture is built, so it gives the `parent` of that
    // moment: the layer after SetUp, null after parent.reset().
    std::optional<FileDialogGallery::Host> Host() {
        QFont font("Andika");
        font.setPixelSize(20);
        const auto translate = [](const QString& text) {
            const QHash<QString, QString> german{
                {"Otwórz", "Öffnen"}, {"Anuluj", "Abbrechen"}, {"Wybierz obraz", "Bild wählen"}, {"Obrazy", "Bilder"}};
            // A text without an entry comes back as it is. Finding "Öffnen" in the dialog thus
            // shows that its label went through `translate`.
            return german.value(text, text);
        };
        return FileDialogGallery::Host{.parent = parent.get(), .font = font, .translate = translate};
    }

    /// The answer joins `answers`.
    void Pick(Gallery::Choice choice = Gallery::Choice::One) {
        gallery.Pick(choice, [this](const QStringList& paths) { answers.append(paths); });
        HandleEvents();
    }

    // Gives the first visible item whose `text` or `fileName` equals the text, or null. An item
    // without these properties reads as an empty string, so an empty argument would match nearly
    // anything.
    [[nodiscard]] QQuickItem* Find(const QString& text) const {
        for (QQuickItem* item : VisibleItems(window.contentItem())) {
            if (item->property("text").toString() == text || item->property("fileName").toString() == text) {
                return item;
            }
        }
        return nullptr;
    }

    // The names come in the order of the item tree, which need not be the order on the screen.
    [[nodiscard]] QStringList ListedFiles() const {
        QStringList names;
        for (QQuickItem* item : VisibleItems(window.contentItem())) {
            if (item->objectName().startsWith("fileDialogDelegate")) {
                names.append(item->property("fileName").toString());
            }
        }
        return names;
    }

    // Waits until the item is there, as the dialog fills its list over time, then clicks its
    // centre in window coordinates. A failed ASSERT leaves only this helper; the test goes on
    // after it.
    void Tap(const QString& text) {
        QQuickItem* item = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (item = Find(text)) != nullptr; })) << text.toStdString();
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
        HandleEvents();
    }

    // Waits for at least `count` answers, handles what is still queued, and only then asks for
    // exactly `count`. A dialog that answered twice would pass the wait and fail the last line.
    void WaitForAnswers(qsizetype count) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers.size() >= count; }));
        HandleEvents();
        EXPECT_EQ(answers.size(), count);
    }

    QTemporaryDir home;
    QString pictures;
    QQuickWindow window;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> parent;
    BackKeys backKeys;
    FileDialogGallery gallery{[this] { return Host(); }};
    QList<QStringList> answers;

private:
    QByteArray home_;
};

TEST_F(FileDialogGalleryTest, ShowsOnlyPicturesAndFoldersInTheLanguageAndAnswersWithTheChosenFile) {
    Pick();
    // Pictures holds four entries, and notes.txt is the one that must not be listed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ListedFiles().size() == 3; })) << ListedFiles().join(", ").toStdString();
    EXPECT_THAT(ListedFiles(), UnorderedElementsAre("Holiday", "a.png", "b.JPG"));
    EXPECT_NE(Find("Bild wählen"), nullptr);
    EXPECT_NE(Find("Abbrechen"), nullptr);
    EXPECT_EQ(Find("Filter"), nullptr);

    Tap("b.JPG");
    Tap("Öffnen");
    WaitForAnswers(1);
    EXPECT_THAT(answers, ElementsAre(ElementsAre(pictures + "/b.JPG")));
    EXPECT_EQ(Find("Öffnen"), nullptr);
}

TEST_F(FileDialogGalleryTest, FillsTheWindowWithPartsLargeEnoughForAFinger) {
    Pick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Find("a.png") != nullptr; }));
    const QRectF room(0, 0, window.width(), window.height());
    for (const QString text : {"Holiday", "a.png", "Öffnen", "Abbrechen", "Pictures"}) {
        const QQuickItem* part = Find(text);
        const QRectF area = part->mapRectToScene(QRectF(0, 0, part->width(), part->height()));
        EXPECT_GE(area.height(), 48) << text.toStdString();
        EXPECT_TRUE(room.contains(area)) << text.toStdString();
    }
    // More than 80% of 1280, so a row is over 1024 wide here.
    EXPECT_GT(Find("a.png")->width(), window.width() * 0.8);

    window.resize(1000, 700);
    // The limit is 950. The row was over 1024 before, so a dialog that kept its old size would
    // never get below it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Find("a.png")->width() < 1000 * 0.95; }));
}

TEST_F(FileDialogGalleryTest, CancelAndTheBackKeyAnswerNothingAndTheBackKeyGoesNoFurther) {
    Pick();
    Tap("Abbrechen");
    WaitForAnswers(1);

    Pick();
    ASSERT_NE(Find("Abbrechen"), nullptr);
    QTest::keyClick(&window, Qt::Key_Escape);
    WaitForAnswers(2);
    EXPECT_THAT(answers, ElementsAre(IsEmpty(), IsEmpty()));
    EXPECT_EQ(backKeys.count, 0);
    EXPECT_EQ(Find("Abbrechen"), nullptr);

    // With no dialog open the same key must be counted, which shows that the 0 above came from the
    // dialog keeping the key and not from a filter that sees none.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(backKeys.count, 1);
    // Qt leaves what it drew in the window.
    EXPECT_EQ(DrawnFileDialog(window), nullptr);
}

TEST_F(FileDialogGalleryTest, ASecondPickWhileOneIsOpenGetsNothingAndTheFirstGoesOn) {
    Pick(Gallery::Choice::Several);
    Pick();
    // No wait is needed: the refused pick is answered by the time Pick returns, before the first
    // one's answer.
    ASSERT_EQ(answers.size(), 1);
    EXPECT_THAT(answers.first(), IsEmpty());

    Tap("a.png");
    Tap("Öffnen");
    WaitForAnswers(2);
    EXPECT_THAT(answers.last(), ElementsAre(pictures + "/a.png"));
}

TEST_F(FileDialogGalleryTest, TheFolderOfTheLastPictureIsRememberedAndACancelKeepsIt) {
    Pick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Find("Holiday") != nullptr; }));
    // A folder opens on a double click, so Tap does not serve here.
    QQuickItem* folder = Find("Holiday");
    const QPoint centre = folder->mapToScene(QPointF(folder->width() / 2, folder->height() / 2)).toPoint();
    QTest::mouseDClick(&window, Qt::LeftButton, {}, centre);
    Tap("c.png");
    Tap("Öffnen");
    WaitForAnswers(1);
    EXPECT_THAT(answers.last(), ElementsAre(pictures + "/Holiday/c.png"));

    Pick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ListedFiles() == QStringList{"c.png"}; }));
    Tap("Abbrechen");
    // This dialog is still open when the test ends, and goes with `parent` in TearDown.
    Pick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ListedFiles() == QStringList{"c.png"}; }));
}

TEST_F(FileDialogGalleryTest, ADialogThatGoesWithItsSceneAnswersNothingOnce) {
    Pick();
    ASSERT_NE(Find("Abbrechen"), nullptr);
    parent.reset();
    WaitForAnswers(1);
    EXPECT_THAT(answers.first(), IsEmpty());

    // `parent` is gone, so Host() now gives a null parent. Such a pick must still be answered, and
    // once.
    gallery.Pick(Gallery::Choice::One, [this](const QStringList& paths) { answers.append(paths); });
    WaitForAnswers(2);
}

}  // namespace
}  // namespace ovra::test
