/*
 * Checks helpers for text, lists, pictures, conditions and clean-up on small inputs with exact
 * results.
 */
#include <gmock/gmock.h>

#include "framework/collections/ListOrder.h"
#include "framework/pictures/Blending.h"
#include "framework/scene/ConditionalEvent.h"
#include "framework/scene/Garbage.h"
#include "framework/text/TextFormat.h"
#include "support/platform/TestBasics.h"

namespace ovra::test {
namespace {

TEST(TextFormatTest, FormatsSizesAndPatterns) {
    // The unit is chosen before rounding: 1048575 is still below 1 MB, so its 1023.999 KB appear
    // as 1024.00KB.
    for (const auto& [bytes, text] :
         {std::pair{1023, "1023B"}, {1536, "1.50KB"}, {1048575, "1024.00KB"}, {1048576, "1.00MB"}}) {
        EXPECT_EQ(GetMemoryFormat(bytes), text);
    }
    EXPECT_EQ(Cut("0123456789", 10) + Cut("abcd", 3), "0123456789abc...");
    // The pattern is filled in one pass, so a {0} that came in as a value is not filled again.
    EXPECT_EQ(Fill("{1} z {0}", {"a", "{0}"}), "{0} z a");
}

TEST(ListOrderTest, MovesAndSwapsElementsInPlace) {
    QStringList list{"a", "b", "c"};
    InsertOnPlace(list, QString("a"), 2);
    EXPECT_EQ(list, QStringList({"b", "c", "a"}));
    InsertOnPlace(list, QString("d"), 9);
    EXPECT_EQ(list, QStringList({"b", "c", "a", "d"}));
    // Replace swaps two elements; if one is absent, as x is below, the list stays as it was.
    EXPECT_TRUE(Replace(list, QString("b"), QString("a")));
    EXPECT_EQ(list, QStringList({"a", "c", "b", "d"}));
    EXPECT_FALSE(Replace(list, QString("a"), QString("x")));
    EXPECT_FALSE(AppendOnce(list, QString("c")));
    EXPECT_EQ(list.size(), 4);
}

TEST(BlendingTest, LaysAHalfTransparentPixelOverItsGround) {
    QImage top(1, 1, QImage::Format_ARGB32);
    // Alpha 51 is a fifth of 255. Over white, green becomes 0.8 * 255 = 204; over the base, blue
    // becomes 0.8 * 100 = 80, and Merge keeps the base's alpha of 7.
    top.setPixel(0, 0, qRgba(255, 0, 0, 51));
    QImage base = top;
    base.setPixel(0, 0, qRgba(0, 0, 100, 7));

    EXPECT_EQ(AlphaToColor(top, Qt::white).pixel(0, 0), qRgba(255, 204, 204, 255));
    EXPECT_EQ(Merge(base, top).pixel(0, 0), qRgba(51, 0, 80, 7));
}

TEST(BlendingTest, FlattensOntoItsGroundInSinglePrecisionAndTruncates) {
    // At alpha 128 the ground's share is 127 / 255 of 255, exactly 127 on paper; in single
    // precision it lands just below and is cut to 126.
    const QList<std::pair<QRgb, QRgb>> cases{
        {qRgba(255, 0, 0, 128), qRgb(255, 126, 126)},
        {qRgba(10, 20, 30, 0), qRgb(255, 255, 255)},
        {qRgba(10, 20, 30, 255), qRgb(10, 20, 30)},
        {qRgba(0, 0, 0, 128), qRgb(126, 126, 126)},
    };
    for (const auto& [pixel, flattened] : cases) {
        QImage picture(1, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, pixel);
        EXPECT_EQ(AlphaToColor(picture, Qt::white).pixel(0, 0), flattened) << qAlpha(pixel);
    }
}

TEST(ConditionalEventTest, StopsAtTheDecidingConditionAndThenAsksTheGate) {
    ConditionalEvent event;
    int asked = 0;
    int ran = 0;
    for (const bool allows : {true, false, true}) {
        event.AddCondition([&, allows](const QVariant&) { return ++asked, allows; });
    }
    VoidMethod held;
    // The gate keeps the continuation, so the action waits until held is called.
    event.SetAsyncCondition([&](const QVariant&, VoidMethod goAhead) { held = std::move(goAhead); });

    event.CheckConditions([&] { ++ran; }, {});
    EXPECT_TRUE(asked == 2 && !held);
    // The check above needs all conditions and stops at the second, which is false. With false as
    // the last argument one true is enough, so asked grows by one.
    event.CheckConditions([&] { ++ran; }, {}, false);
    EXPECT_TRUE(asked == 3 && ran == 0);
    held();
    EXPECT_EQ(ran, 1);
}

TEST(GarbageTest, ClearsACategoryOnceAlsoPastAFailingElement) {
    struct Failing : IClear {
        void Clear() override { throw std::runtime_error(std::to_string(++cleared)); }
        int cleared = 0;
    };
    const auto element = std::make_shared<Failing>();
    Garbage garbage;
    garbage.AddTrash(element);
    garbage.AddTrash(element);
    garbage.AddTrash("chat", element);

    garbage.ClearNoCategory();
    garbage.ClearNoCategory();

    // Two clears match the two entries without a category: the first failure does not keep the
    // second from its turn, the repeated call finds nothing left, and the chat entry is not
    // touched.
    EXPECT_EQ(element->cleared, 2);
}

}  // namespace
}  // namespace ovra::test
