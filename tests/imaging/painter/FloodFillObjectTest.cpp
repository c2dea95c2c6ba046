/*
 * Checks a flood fill on small pictures written as rows of text, then against a slow breadth-first
 * reference on random noise, and last in a long winding corridor. Drawn turns text into an image,
 * and Filled runs one fill and turns the result back into text, so that expected results read as
 * pictures. Colours match on red, green and blue alone, and regions join through pixel edges, not
 * through corners.
 */
#include <limits>
#include <random>

#include <queue>

#include <gmock/gmock.h>

#include "imaging/painter/FloodFillObject.h"

namespace ovra::test {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;

/// Rows of text: '.' white, '#' black, 'a' white at half alpha, 'o' one off white in blue.
QImage Drawn(const std::vector<std::string>& rows) {
    QImage picture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            picture.setPixel(x, y,
                             c == '#'   ? kBlack
                             : c == 'a' ? qRgba(255, 255, 255, 128)
                             : c == 'o' ? qRgb(255, 255, 254)
                                        : kWhite);
        }
    }
    return picture;
}

// Reads the result back by colour alone: a pixel equal to the new colour gives 'F' whether or not
// the fill reached it, so the colour must not occur in the rows. 'a' and 'o' pixels that were left
// alone come back as '.'.
std::vector<std::string> Filled(const std::vector<std::string>& rows, QPointF seed, QRgb colour) {
    FloodFillObject fill(Drawn(rows));
    EXPECT_TRUE(fill.Fill(seed, colour));
    std::vector<std::string> out;
    for (int y = 0; y < fill.Picture().height(); ++y) {
        std::string row;
        for (int x = 0; x < fill.Picture().width(); ++x) {
            const QRgb pixel = fill.Picture().pixel(x, y);
            row += pixel == colour ? 'F' : pixel == kBlack ? '#' : '.';
        }
        out.push_back(row);
    }
    return out;
}

TEST(FloodFillObjectTest, FillsTheFourConnectedRegionOfTheSeedsExactColour) {
    struct Case {
        const char* what;
        std::vector<std::string> picture;
        QPointF seed;
        std::vector<std::string> expected;
    };
    // The seed 2.9, 2.9 in a 3 x 3 picture has to mean pixel (2, 2); rounding would give 3 and
    // miss the picture. In ".a.o." the last pixel is white too, but stays because 'o' cuts it off.
    const std::vector<Case> cases{
        {"a white picture from anywhere", {"....", "...."}, {2.7, 1.2}, {"FFFF", "FFFF"}},
        {"regions touching at a corner stay apart", {"..#.", "..#.", "##.."}, {0, 0}, {"FF#.", "FF#.", "##.."}},
        {"alpha is not compared, one off in blue stops", {".a.o."}, {0, 0}, {"FFF.."}},
        {"a seed on the last column and row", {"#..", "#.#", "..."}, {2.9, 2.9}, {"#FF", "#F#", "FFF"}},
        {"around a closed room", {".....", ".###.", ".#.#.", ".###."}, {2, 0}, {"FFFFF", "F###F", "F#.#F", "F###F"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Filled(c.picture, c.seed, kRed), c.expected) << c.what;
    }
}

TEST(FloodFillObjectTest, TheRegionsOwnColourOnlyTakesTheNewAlpha) {
    FloodFillObject fill(Drawn({".a#."}));
    // The new colour matches the region's own apart from alpha, so painted pixels still look like
    // unpainted ones to a comparison without alpha. Both the opaque and the half transparent pixel
    // must end at alpha 7.
    ASSERT_TRUE(fill.Fill({0, 0}, qRgba(255, 255, 255, 7)));
    EXPECT_EQ(fill.Picture().pixel(0, 0), qRgba(255, 255, 255, 7));
    EXPECT_EQ(fill.Picture().pixel(1, 0), qRgba(255, 255, 255, 7));
    EXPECT_EQ(fill.Picture().pixel(3, 0), kWhite);
}

TEST(FloodFillObjectTest, ASeedOutsideThePictureLeavesItAsItWas) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // In a picture of 3 x 2 the first coordinates outside are x = 3 and y = 2. NaN, infinity and
    // 1e10 do not fit an int, and converting them is undefined in C++, so the range has to be
    // tested on the doubles.
    for (const QPointF seed :
         {QPointF(3, 0), QPointF(0, 2), QPointF(-1, 0), QPointF(0, -1.5), QPointF(nan, 0), QPointF(0, nan),
          QPointF(1e10, 0), QPointF(0, -1e10), QPointF(-infinity, 0), QPointF(0, infinity)}) {
        FloodFillObject fill(Drawn({"...", ".#."}));
        EXPECT_FALSE(fill.Fill(seed, kRed)) << seed.x() << ", " << seed.y();
        EXPECT_EQ(fill.Picture(), Drawn({"...", ".#."}));
    }
}

/// The plain definition: every pixel reachable through edge neighbours of the seed's colour.
QImage Reference(QImage picture, QPoint seed, QRgb colour) {
    const QRgb old = picture.pixel(seed) & 0xFFFFFF;
    // Visited pixels need a mask of their own: when white is refilled with white at alpha 40, a
    // painted pixel still equals the old colour and would be queued again without end.
    QImage seen(picture.size(), QImage::Format_Mono);
    seen.fill(0);
    std::queue<QPoint> open({seed});
    // Pixels are marked on entering the queue, not on leaving it, so one with several neighbours
    // in the region is queued once.
    seen.setPixel(seed, 1);
    while (!open.empty()) {
        const QPoint at = open.front();
        open.pop();
        picture.setPixel(at, colour);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = at + step;
            if (picture.rect().contains(next) && !seen.pixelIndex(next) && (picture.pixel(next) & 0xFFFFFF) == old) {
                seen.setPixel(next, 1);
                open.push(next);
            }
        }
    }
    return picture;
}

TEST(FloodFillObjectTest, AgreesWithTheDefinitionOnNoiseAndFillsAThousandPixelMaze) {
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        QImage picture(61, 47, QImage::Format_ARGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                picture.setPixel(x, y, random() % 100 < 40 ? kBlack : kWhite);
            }
        }
        const QPoint seed(static_cast<int>(random() % 61), static_cast<int>(random() % 47));
        // Odd rounds fill with red. Even rounds use white at alpha 40, the region's own colour
        // whenever the seed falls on white.
        const QRgb colour = round % 2 ? kRed : qRgba(255, 255, 255, 40);
        FloodFillObject fill(picture);
        ASSERT_TRUE(fill.Fill(seed, colour));
        ASSERT_EQ(fill.Picture(), Reference(picture, seed, colour)) << round;
    }

    // A corridor one pixel wide that winds through the whole square: a million steps deep for a recursive fill.
    QImage maze(1000, 1000, QImage::Format_ARGB32);
    maze.fill(kWhite);
    // Each odd column is a wall with one gap. At x = 1 it covers rows 0 to 998 and opens at row
    // 999; at x = 3 it covers rows 1 to 999 and opens at row 0. The way therefore runs down one
    // column and up the next, and enters column 998 at its bottom.
    for (int x = 1; x < 1000; x += 2) {
        for (int y = 0; y < 999; ++y) {
            maze.setPixel(x, (x / 2) % 2 ? y + 1 : y, kBlack);
        }
    }
    FloodFillObject fill(maze);
    ASSERT_TRUE(fill.Fill({0, 0}, kRed));
    EXPECT_EQ(fill.Picture().pixel(998, 999), kRed);
    EXPECT_EQ(fill.Picture().pixel(1, 500), kBlack);
}

}  // namespace
}  // namespace ovra::test
