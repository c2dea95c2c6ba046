/*
 * Plays the jigsaw on built-in pictures through a chain of dialogs: a greeting, a list of
 * pictures, a list of levels, the game and then praise. Each step opens the next from its
 * callback, and a finished or timed out game can lead back to the greeting. The starter's callback
 * is kept through these rounds until Leave hands it a score of 0. The drawn pictures are a cache
 * that is emptied when a game starts and filled again on demand.
 */
#include "games/jigsaw/PuzzleOnlyComponent.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

#include "framework/text/TextFormat.h"
#include "games/jigsaw/PuzzleGame.h"
#include "settings/TextTranslationModule.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/ListController.h"
#include "ui/shell/View_Menu.h"

namespace ovra {
namespace {

const QString kPictures = ":/content/puzzles";
const QString kPictureRow = "Ovra/Games/jigsaw/PuzzlePictureRow.qml";

struct Level {
    QString text;
    int side;
};

const QList<Level>& Levels() {
    static const QList<Level> levels{{"Łatwy (2x2)"_pl, 2}, {"Średni (3x3)"_pl, 3}, {"Trudny (4x4)"_pl, 4}};
    return levels;
}

bool WentHome() {
    const View_Menu* home = View_Menu::Instance();
    return home && home->IsActive();
}

/// Runs `left` when the dialog goes without its answer.
void OnLeaving(Dialog* dialog, const std::shared_ptr<bool>& answered, const QObject* owner, VoidMethod left) {
    // The dialog goes in both cases, answered or not, so the shared flag tells them apart; the
    // answer sets it before opening what follows. With owner as the context, Qt drops the
    // connection when the owner is destroyed first.
    QObject::connect(dialog, &QObject::destroyed, owner, [answered, left = std::move(left)] {
        if (!*answered) {
            left();
        }
    });
}

}  // namespace

// The level passed in is not used, since the player picks one from a list.
void PuzzleOnlyComponent::StartGame(int /*value*/, ParamsMethod callback) {
    callback_ = std::move(callback);
    Enable();
}

void PuzzleOnlyComponent::Enable() {
    auto answered = std::make_shared<bool>(false);
    Information* greeting =
        Information::Create("Witaj!"_pl, "Witaj w grze Puzzle aplikacji Ovra."_pl, WhileAlive(this, [this, answered] {
                                *answered = true;
                                ShowPictures();
                            }));
    OnLeaving(greeting, answered, this, [this] { Leave(); });
}

const QList<QImage>& PuzzleOnlyComponent::Textures() {
    if (textures_.isEmpty()) {
        // Sorting by name keeps an index on the same picture when the cache is emptied and drawn
        // again, which matters because the lists hold on to indices.
        for (const QString& file : QDir(kPictures).entryList({"*.svg"}, QDir::Files, QDir::Name)) {
            QImage picture(kPictureSide, kPictureSide, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            QSvgRenderer(kPictures + '/' + file).render(&painter, picture.rect());
            // The painter ends before the picture goes into the list; copying an image that is
            // still being painted makes Qt copy its pixels.
            painter.end();
            textures_.append(picture);
        }
    }
    return textures_;
}

QImage PuzzleOnlyComponent::Picture(int index) {
    return Textures().value(index);
}

void PuzzleOnlyComponent::ShowPictures() {
    QList<ListRow> rows;
    for (int i = 0; i < Textures().size(); ++i) {
        rows.append({.title = TextTranslationModule::GetWord("Piktogram"_pl),
                     .onClick = [this, i](ListController& list) { ShowLevels(i, list); },
                     .content = kPictureRow,
                     .contentProperties = {{"pictures", QVariant::fromValue(this)},
                                           {"index", i},
                                           {"text", TextTranslationModule::GetWord("Piktogram"_pl)}}});
    }
    ListController::Create("Wybierz piktogram"_pl, rows,
                           {.additional = WhileAlive(this, [this] { Leave(); }), .elementsVisibleAtOnce = 3});
}

void PuzzleOnlyComponent::ShowLevels(int picture, ListController& pictures) {
    QList<ListRow> rows;
    // Turns null if the picture list is destroyed beneath the levels, and a level tapped then does
    // nothing.
    const QPointer<ListController> pictureList = &pictures;
    for (const Level& level : Levels()) {
        rows.append({.title = TextTranslationModule::GetWord(level.text),
                     .onClick = [this, picture, pictureList, side = level.side](ListController& list) {
                         if (pictureList) {
                             LevelCallback(picture, *pictureList, side, list);
                         }
                     }});
    }
    // Closing the levels goes back to the pictures, which are still open beneath.
    ListController::Create("Wybierz poziom"_pl, rows, {.fillAll = true, .elementsVisibleAtOnce = 6});
}

void PuzzleOnlyComponent::LevelCallback(int picture, ListController& pictures, int level, ListController& levels) {
    // The game works on a copy; the built-in picture stays as it is for the next game.
    const QImage copy = Textures().value(picture).copy();
    // The pictures are drawn again when the list shows next, so they need not be held through the game.
    textures_.clear();
    // The level is used as rows and as columns, so 3 deals 9 pieces. The id -1 stands for no
    // symbol, so no name is spoken.
    PuzzleGame::Instance()->EnableGame(
        copy, WhileAlive(this, [this](std::optional<int> seconds) { OnGameEnd(seconds); }), level, level, -1);
    levels.Clear();
    pictures.Clear();
}

void PuzzleOnlyComponent::OnGameEnd(std::optional<int> seconds) {
    if (!seconds) {
        // The time ran out: no congratulation, but the player may start again.
        Enable();
        return;
    }
    auto answered = std::make_shared<bool>(false);
    const QString message = TextTranslationModule::GetCounted("Gra ukończona w {0} {0:sekundę|sekundy|sekund}."_pl,
                                                              {QString::number(*seconds)});
    Information* praise = Information::Create("Brawo!"_pl, message, WhileAlive(this, [this, answered] {
                                                  *answered = true;
                                                  // Asked when the praise is answered, as the player
                                                  // may have gone home in the meantime.
                                                  WentHome() ? Leave() : Enable();
                                              }));
    OnLeaving(praise, answered, this, [this] { Leave(); });
}

void PuzzleOnlyComponent::Leave() {
    textures_.clear();
    // Several dialogs can lead here; moving the callback out first means that it runs once for a
    // start, and that a new start made from within it keeps its own.
    if (ParamsMethod callback = std::exchange(callback_, {})) {
        callback({.score = 0});
    }
}

}  // namespace ovra
