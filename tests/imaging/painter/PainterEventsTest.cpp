/*
 * Draws repeatable random strokes into a picture, records them in the undo history and compares
 * what undo and redo bring back with full copies taken on the way. The test changes the picture
 * first and then calls AddEvent, with the changed rectangle or without one; Undo, Redo and
 * ResetCurrent write an earlier or later state into that same picture. The last test measures how
 * much memory a full history takes.
 */
#include <random>

#include <gmock/gmock.h>

#include "imaging/painter/Brush.h"
#include "imaging/painter/PainterEvents.h"
#include "support/imaging/Pictures.h"

namespace ovra::test {
namespace {

/// A long stroke of a thick brush, somewhere else each time.
QRect Stroke(QImage& picture, int seed) {
    std::mt19937 random(static_cast<unsigned>(seed));
    std::uniform_real_distribution<double> x(0, picture.width());
    std::uniform_real_distribution<double> y(0, picture.height());
    Brush brush(16);
    PenStroke stroke(picture, brush, qRgb(random() % 256, random() % 256, random() % 256));
    QPointF at(x(random), y(random));
    for (int i = 0; i < 8; ++i) {
        const QPointF next(x(random), y(random));
        stroke.DrawLineOnTexture(at, next);
        at = next;
    }
    // The rectangle tells AddEvent where the picture changed.
    return stroke.Changed();
}

// At four bytes a pixel a picture of 1000 x 1000 takes 4,000,000 bytes, so fifty plain copies
// would need 200 million, about three times this budget.
constexpr qsizetype kBudget = 64LL * 1024 * 1024;

TEST(PainterEventsTest, KeepsFiftyStepsAndGivesBackEveryPictureExactly) {
    QImage picture = White(300, 200);
    PainterEvents history(picture);
    EXPECT_FALSE(history.UndoMovesEnabled());
    EXPECT_FALSE(history.AreThereAnyMoves());

    // Deep copies, so that painting into the picture cannot reach the states kept for comparison.
    QList<QImage> states{picture.copy()};
    for (int i = 0; i < 60; ++i) {
        history.AddEvent(picture, Stroke(picture, i));
        states.append(picture.copy());
    }
    int undone = 0;
    while (history.Undo(picture)) {
        ++undone;
        // The list holds 61 states, so the first undo has to give index 59, the picture before the
        // last stroke.
        ASSERT_EQ(picture, states[states.size() - 1 - undone]) << undone;
    }
    EXPECT_EQ(undone, PainterEvents::kSteps);
    // Older states were dropped, so the picture still differs from the opening one.
    EXPECT_TRUE(history.AreThereAnyMoves());
    for (int redone = 1; history.Redo(picture); ++redone) {
        // Undoing stopped at index 60 - undone, and each redo climbs one index from there up to
        // the last state.
        ASSERT_EQ(picture, states[states.size() - 1 - undone + redone]) << redone;
    }
    EXPECT_EQ(picture, states.last());
}

TEST(PainterEventsTest, ANewStepDropsTheRedoAndACancelledStrokeGoesBackToTheLastStep) {
    QImage picture = White(100, 100);
    PainterEvents history(picture);
    history.AddEvent(picture, Stroke(picture, 1));
    const QImage first = picture.copy();
    history.AddEvent(picture, Stroke(picture, 2));
    ASSERT_TRUE(history.Undo(picture));
    EXPECT_TRUE(history.RedoMovesEnabled());

    history.AddEvent(picture, Stroke(picture, 3));
    EXPECT_FALSE(history.RedoMovesEnabled());
    const QImage third = picture.copy();
    // Drawn but not recorded, as a cancelled stroke is. The undo after the reset must then lead
    // from the third stroke to the first, since the second was dropped.
    Stroke(picture, 4);
    history.ResetCurrent(picture);
    EXPECT_EQ(picture, third);
    ASSERT_TRUE(history.Undo(picture));
    EXPECT_EQ(picture, first);
    ASSERT_TRUE(history.Undo(picture));
    EXPECT_EQ(picture, White(100, 100));
    EXPECT_FALSE(history.AreThereAnyMoves());
}

TEST(PainterEventsTest, AStepThatChangesTheSizeGoesBackToTheOldSizeAndForwardAgain) {
    QImage picture = White(100, 80);
    PainterEvents history(picture);
    Stroke(picture, 1);
    history.AddEvent(picture);
    const QImage drawn = picture.copy();
    QImage photo(75, 100, QImage::Format_ARGB32);
    photo.fill(qRgb(10, 20, 30));
    picture = photo;
    history.AddEvent(picture);

    ASSERT_TRUE(history.Undo(picture));
    EXPECT_EQ(picture, drawn);
    ASSERT_TRUE(history.Redo(picture));
    EXPECT_EQ(picture, photo);
}

TEST(PainterEventsTest, FiftyStepsOnAThousandPixelSquareStayUnderSixtyFourMebibytes) {
    // Strokes, and steps that change every pixel, as fills and clearing do.
    for (const bool whole : {false, true}) {
        QImage picture = White(1000, 1000);
        PainterEvents history(picture);
        // Five steps more than are kept, so the size is measured with a full history.
        for (int i = 0; i < PainterEvents::kSteps + 5; ++i) {
            if (whole) {
                // The two colours alternate, so each fill after the first changes every pixel of
                // the one before.
                picture.fill(i % 2 ? qRgb(200, 40, 40) : qRgb(255, 255, 255));
                history.AddEvent(picture);
            } else {
                history.AddEvent(picture, Stroke(picture, i));
            }
        }
        EXPECT_LT(history.Bytes(), kBudget) << whole;
        // Undoing keeps the other side instead, which weighs the same.
        while (history.Undo(picture)) {
        }
        EXPECT_LT(history.Bytes(), kBudget) << whole;
        RecordProperty(whole ? "whole_bytes" : "stroke_bytes", static_cast<int>(history.Bytes()));
    }
}

}  // namespace
}  // namespace ovra::test
