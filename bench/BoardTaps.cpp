#include "communication/board/BoardTaps.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>

#include "bench/AppRun.h"
#include "bench/Bench.h"
#include "bench/OnTheBoard.h"
#include "bench/Painting.h"
#include "communication/board/View_Main.h"
#include "communication/sentence/SentenceController.h"
#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "settings/Settings.h"
#include "settings/TextTranslationModule.h"
#include "ui/controls/ControlTree.h"
#include "ui/controls/SymbolImage.h"

// The two figures of the board: a folder tap until the next board is painted with all its pictures, and a word tap
// until the word is in the sentence and its speech has been asked for.
namespace ovra::bench {
namespace {

[[nodiscard]] View_Main& Board() {
    return *View_Main::Instance();
}

/// The file that a picture of the board is drawn from: the largest at or below the level that it asks for.
QString FileOf(const SymbolImage& picture) {
    const PictogramPtr symbol = Data::GetPictogram(picture.property("symbolId").toInt());
    if (!symbol) {
        return {};
    }
    const int pixels = picture.property("level").toInt();
    const auto level = std::ranges::find_if(kImageSizes, [&](ImageSize size) { return PixelsOf(size) >= pixels; });
    return ImageUtility::GetBestImagePath(symbol->GetImage(), level == kImageSizes.end() ? kImageSizes.back() : *level);
}

/// The picture files of the cells on show, in their order; an empty name for a cell without one.
QJsonArray PicturesOnShow(QQuickWindow& window) {
    QJsonArray files;
    for (GridElement* cell : Board().Container().Elements()) {
        const QPointF centre = cell->Rectangle().center();
        if (!cell->isVisible() || ControlAt(window.contentItem(), centre) != cell) {
            continue;
        }
        QString file;
        for (QQuickItem* item : VisibleItems(cell)) {
            if (const auto* picture = qobject_cast<const SymbolImage*>(item)) {
                file = FileOf(*picture);
            }
        }
        files.append(file);
    }
    return files;
}

/// Whether every cell on show holds an entry of the grid's current folder, and none is left from the one before.
bool CellsFollow(const GridContainer& grid) {
    return std::ranges::all_of(grid.Elements(), [&](const GridElement* cell) {
        return !cell->isVisible() || grid.InitList().contains(cell->Entry());
    });
}

struct Tile {
    int id = 0;
    QString name;
    QPointF centre;
};

/// The tiles of the board on show that a tap reaches: its folders, or its words. Names may repeat, so the cells are
/// found by what they hold.
QList<Tile> TilesOnShow(AppRun& app, bool folders) {
    QList<Tile> tiles;
    for (GridElement* cell : Board().Container().Elements()) {
        const auto reference = std::dynamic_pointer_cast<PictogramReference>(cell->Entry());
        const QPointF centre = cell->Rectangle().center();
        if (!reference || !reference->visible || reference->Children.isEmpty() == folders || !cell->isVisible() ||
            ControlAt(app.Window().contentItem(), centre) != cell) {
            continue;
        }
        tiles.append({reference->id, reference->GetName(), centre});
    }
    return tiles;
}

/// The back key leads home from any folder of the board, so the way up is the back tile.
bool TapBack(AppRun& app) {
    return app.Tap(TextTranslationModule::GetWord("Wróć"));
}

/// Walks the book's tree depth first from the root: each board's first page offers its folders in turn, and the back
/// tile leads up once none is left that this round has not opened; a new round starts at the root. Each folder tap is
/// timed until its board is painted with every picture. The pictures of each board and the steps of the walk are
/// written to the file for the floor, which takes the same steps.
Report FolderTaps(const QStringList& arguments) {
    AppRun app(arguments.value(0));
    const int taps = arguments.value(2).toInt() + kWarmUpTaps;
    if (!app.WaitForHome() || !OpenBoard(app)) {
        throw std::runtime_error("The board did not open");
    }
    GridContainer& grid = Board().Container();
    const int root = grid.GetCurrentID();
    PaintWatch watch(app.Window(), app.Frames());
    const auto shows = [&](int folder) {
        return [&, folder] { return grid.GetCurrentID() == folder && CellsFollow(grid) && app.PicturesReady(); };
    };

    QJsonArray pages{PicturesOnShow(app.Window())};
    QHash<int, int> pageOf{{root, 0}};
    QJsonArray steps{QJsonObject{{"page", 0}, {"timed", false}}};
    const auto took = [&](int folder, bool timed, bool first) {
        if (!pageOf.contains(folder)) {
            pageOf.insert(folder, static_cast<int>(pages.size()));
            pages.append(PicturesOnShow(app.Window()));
        }
        steps.append(QJsonObject{{"page", pageOf[folder]}, {"timed", timed}, {"first", first}});
    };

    QList<double> first;
    QList<double> later;
    QSet<int> seen;
    QSet<int> thisRound;
    QList<int> path{root};
    qsizetype deepest = 0;
    for (int tap = 0, step = 0; tap < taps; ++step) {
        if (step > 50 * taps) {
            throw std::runtime_error("The walk over the book's folders went nowhere");
        }
        QList<Tile> next = TilesOnShow(app, true);
        next.removeIf([&](const Tile& tile) { return thisRound.contains(tile.id) || path.contains(tile.id); });
        if (next.isEmpty() && path.size() == 1) {
            if (thisRound.isEmpty()) {
                throw std::runtime_error("The board's root shows no folder");
            }
            thisRound.clear();
            continue;
        }
        if (next.isEmpty()) {
            path.removeLast();
            watch.Arm(shows(path.last()));
            if (!TapBack(app) || !WaitUntilPainted(app.Window(), app.Frames(), watch)) {
                throw std::runtime_error("The way back to the folder " + std::to_string(path.last()) +
                                         " was not painted");
            }
            took(path.last(), false, false);
            continue;
        }
        const Tile& folder = next.first();
        watch.Arm(shows(folder.id));
        const qint64 start = app.Frames().Now();
        app.TapAt(folder.centre);
        if (!WaitUntilPainted(app.Window(), app.Frames(), watch)) {
            throw std::runtime_error("The folder " + folder.name.toStdString() + " was not painted; the board shows " +
                                     std::to_string(grid.GetCurrentID()));
        }
        const bool firstVisit = !seen.contains(folder.id);
        const bool timed = tap++ >= kWarmUpTaps;
        if (timed) {
            (firstVisit ? first : later).append(Ms(watch.Painted() - start));
        }
        took(folder.id, timed, firstVisit);
        seen.insert(folder.id);
        thisRound.insert(folder.id);
        path.append(folder.id);
        deepest = std::max(deepest, path.size() - 1);
    }

    QFile list(arguments.value(1));
    if (!list.open(QIODevice::WriteOnly) ||
        list.write(QJsonDocument(QJsonObject{{"pages", pages}, {"steps", steps}}).toJson()) < 0) {
        throw std::runtime_error("The list of pictures could not be written");
    }
    return {{"p95_ms", Percentile(first + later, 0.95)},
            {"first_p95_ms", Percentile(first, 0.95)},
            {"later_p95_ms", Percentile(later, 0.95)},
            {"median_ms", Percentile(first + later, 0.5)},
            {"taps", static_cast<double>(first.size() + later.size())},
            {"first_taps", static_cast<double>(first.size())},
            {"folders", static_cast<double>(seen.size())},
            {"deepest", static_cast<double>(deepest)},
            {"cols", grid.Cols()},
            {"rows", grid.Rows()},
            {"cell_width", grid.Layout()->Pitch().width()},
            {"cell_height", grid.Layout()->Pitch().height()}};
}

const ProbeRegistration kFolderTaps("board-folder-taps", FolderTaps);

/// Sets a choice as the settings panel does.
void Choose(const QString& setting, const QString& variant) {
    const auto choice = Settings::Get<VariantsObj>(setting);
    if (!choice || !choice->variants.contains(variant)) {
        throw std::runtime_error("No such choice: " + setting.toStdString());
    }
    choice->Set(static_cast<int>(choice->variants.indexOf(variant)));
    Settings::Instance()->ValueChanged(setting);
}

/// The lines of the sentence bar that show its text: found by the text they show.
QList<QPointer<QQuickItem>> SentenceTexts(QQuickWindow& window) {
    const QString sentence = SentenceController::Instance()->GetSentence();
    QList<QPointer<QQuickItem>> texts;
    for (QQuickItem* item : VisibleItems(window.contentItem())) {
        if (item->inherits("QQuickText") && item->property("text").toString() == sentence) {
            texts.append(item);
        }
    }
    return texts;
}

/// Taps a word of the board's root with its reading switched on, and counts the frames until the sentence bar shows
/// the word and its speech has been asked for. The sentence is cleared before each tap, outside the time.
Report WordTaps(const QStringList& arguments) {
    constexpr int kSpeechTries = 20;
    AppRun app(arguments.value(0));
    const int taps = arguments.value(1).toInt() + kWarmUpTaps;
    // Words are not read by default; this is the choice of those who want each tapped word spoken.
    const bool readByDefault = !BoardTaps::IsReadingOff();
    Choose("voiceClick", "readPutInSentence");
    if (!app.WaitForHome() || !OpenBoard(app)) {
        throw std::runtime_error("The board did not open");
    }
    const QList<Tile> words = TilesOnShow(app, false);
    if (words.size() < 2) {
        throw std::runtime_error("The board's root shows fewer than two words");
    }
    SentenceController& sentence = *SentenceController::Instance();
    PaintWatch watch(app.Window(), app.Frames());
    const auto clear = [&] {
        sentence.Clear();
        watch.Arm([&] { return sentence.IsEmpty(); });
        if (!WaitUntilPainted(app.Window(), app.Frames(), watch)) {
            throw std::runtime_error("The sentence was not cleared");
        }
    };

    // The voices are found a few seconds after the start; until then a tap is not read.
    bool speaks = false;
    int tried = 0;
    for (; tried < kSpeechTries && !speaks; ++tried) {
        clear();
        const qint64 start = app.Frames().Now();
        app.TapAt(words[tried % words.size()].centre);
        speaks = WaitUntil([&] { return app.Speech().lastRequest > start; }, Seconds{1});
    }
    if (!speaks) {
        throw std::runtime_error("A tapped word was never read");
    }
    const QList<QPointer<QQuickItem>> texts = SentenceTexts(app.Window());
    if (texts.size() != 1) {
        throw std::runtime_error("The sentence bar's text was not found");
    }
    const QPointer<QQuickItem> text = texts.first();

    QList<double> frames;
    QList<double> times;
    for (int tap = 0; tap < taps; ++tap) {
        clear();
        // Never the word read last: a word tapped again while it is being read stops its reading.
        const Tile& word = words[(tried + tap) % words.size()];
        watch.Arm(
            [&] { return !sentence.IsEmpty() && text && text->property("text").toString() == sentence.GetSentence(); });
        const qint64 start = app.Frames().Now();
        app.TapAt(word.centre);
        qint64 spoken = -1;
        const bool done = WaitUntil(
            [&] {
                if (spoken < 0 && app.Speech().lastRequest > start) {
                    spoken = app.Speech().lastRequest;
                }
                return spoken >= 0 && watch.Painted() >= 0;
            },
            kStepLimit);
        if (!done) {
            throw std::runtime_error("The word " + word.name.toStdString() + " was not shown and read");
        }
        if (tap >= kWarmUpTaps) {
            const qint64 end = std::max(spoken, watch.Painted());
            frames.append(app.Frames().FramesSince(start) - app.Frames().FramesSince(end));
            times.append(Ms(end - start));
        }
    }
    return {{"p95_frames", Percentile(frames, 0.95)},     {"median_frames", Percentile(frames, 0.5)},
            {"max_frames", Percentile(frames, 1)},        {"p95_ms", Percentile(times, 0.95)},
            {"median_ms", Percentile(times, 0.5)},        {"taps", static_cast<double>(frames.size())},
            {"words", static_cast<double>(words.size())}, {"read_by_default", readByDefault ? 1 : 0}};
}

const ProbeRegistration kWordTaps("board-word-taps", WordTaps);

QList<Row> FolderFigure(Driver& driver) {
    const QString profile = driver.ExistingProfile();
    const QString list = driver.NewFolder("board-folders") + "/pictures.json";
    const QString repeats = QString::number(driver.repeats);
    const Report board = driver.Run("board-folder-taps", {profile, list, repeats});
    const QString columns = QString::number(board["cols"]);
    const QString rows = QString::number(board["rows"]);
    const Report floor = driver.Run("bare-folder-taps", {list, columns, rows, QString::number(board["cell_width"]),
                                                         QString::number(board["cell_height"])});
    const QString note =
        QString(
            "%1 taps on folders of the board, walking the book's tree depth first from the root: each board's "
            "first page offers its folders in turn, and the back tile leads up once none is left that the round has "
            "not opened (%2 folders, down to depth %13); after %3 warm-up tap left out on both sides, %4 of the taps "
            "were first visits. From the tap's event to the swap of the first frame taken over with every picture on "
            "show arrived; the floor takes the same steps, showing the same picture files of each board in %5 x %6 "
            "cells of the board's size, in a 1280 x 800 window, with Qt's asynchronous Image, keeping the pictures "
            "of each page it has shown decoded, as the board does. First visits: %7 against %8 ms; later visits: %9 "
            "against %10 ms; medians %11 against %12 ms.")
            .arg(board["taps"])
            .arg(board["folders"])
            .arg(kWarmUpTaps)
            .arg(board["first_taps"])
            .arg(columns, rows)
            .arg(board["first_p95_ms"], 0, 'f', 1)
            .arg(floor["first_p95_ms"], 0, 'f', 1)
            .arg(board["later_p95_ms"], 0, 'f', 1)
            .arg(floor["later_p95_ms"], 0, 'f', 1)
            .arg(board["median_ms"], 0, 'f', 1)
            .arg(floor["median_ms"], 0, 'f', 1)
            .arg(board["deepest"]);
    return {Row{.figure = "Folder tap until the next board is painted with all its pictures, 95th percentile",
                .value = board["p95_ms"],
                .floor = floor["p95_ms"],
                .unit = "ms",
                .limit = 2,
                .goal = "at most 2 x the bare grid",
                .note = note}};
}

const FigureRegistration kFolderFigure(1, FolderFigure);

QList<Row> WordFigure(Driver& driver) {
    const Report board = driver.Run("board-word-taps", {driver.ExistingProfile(), QString::number(driver.repeats)});
    const QString note =
        QString(
            "%1 taps on %2 words of the root, in turn, after %3 warm-up tap; the sentence was cleared before each, "
            "outside the count. Frames swapped from the tap until both a frame taken over with the word in the "
            "sentence bar's text and the speech request; %4 ms at the 95th percentile (median %5 frames, %6 ms; "
            "at most %7 frames). Tapped words are %8 by default; measured with \"%9\" set to \"%10\".")
            .arg(board["taps"])
            .arg(board["words"])
            .arg(kWarmUpTaps)
            .arg(board["p95_ms"], 0, 'f', 1)
            .arg(board["median_frames"])
            .arg(board["median_ms"], 0, 'f', 1)
            .arg(board["max_frames"])
            .arg(board["read_by_default"] > 0 ? "read" : "not read")
            .arg(TextTranslationModule::GetWord("Czytaj dotknięte piktogramy"),
                 TextTranslationModule::GetWord("Dodawane do zdania"));
    return {Row{.figure = "Symbol tap until the word is painted in the sentence and the speech request is handed over",
                .value = board["p95_frames"],
                .unit = "frames",
                .limit = 2,
                .goal = "at most 2 frames",
                .note = note}};
}

const FigureRegistration kWordFigure(2, WordFigure);

}  // namespace
}  // namespace ovra::bench
