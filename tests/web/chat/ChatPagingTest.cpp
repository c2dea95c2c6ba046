/*
 * Checks the arithmetic of ChatPaging on plain values, without a screen or a service. `current` is
 * the offset of the newest message on the page, so it grows by ten towards older messages and
 * falls by ten towards newer ones.
 */
#include <gtest/gtest.h>

#include "web/messages/chat/ChatPaging.h"

namespace ovra::test {
namespace {

TEST(ChatPaging, MovesByWholePagesInsideTheConversation) {
    struct Case {
        int total;
        int current;
        bool hasOlder;
        bool hasNewer;
        const char* range;
    };
    // The end of a range is cut at the total: offset 20 of 25 gives 20-25, not 20-30. Ten messages
    // fill one page exactly, so there is no older one.
    for (const Case& c : std::initializer_list<Case>{
             {25, 0, true, false, "0-10"},
             {25, 10, true, true, "10-20"},
             {25, 20, false, true, "20-25"},
             {10, 0, false, false, "0-10"},
             {0, 0, false, false, "0-0"},
         }) {
        const ChatPaging paging{.current = c.current, .total = c.total};
        EXPECT_EQ(paging.HasOlder(), c.hasOlder) << c.total << " at " << c.current;
        EXPECT_EQ(paging.HasNewer(), c.hasNewer) << c.total << " at " << c.current;
        EXPECT_EQ(paging.RangeText(), c.range);
    }

    // The offset goes 0, 10, 20; a refused step returns false and leaves it alone.
    ChatPaging paging{.total = 25};
    EXPECT_FALSE(paging.Newer());
    EXPECT_TRUE(paging.Older());
    EXPECT_TRUE(paging.Older());
    EXPECT_FALSE(paging.Older());
    EXPECT_EQ(paging.current, 20);
}

TEST(ChatPaging, CountsWhatWasSentAndDeletedSoThatTheOldestStayWithinReach) {
    ChatPaging paging{.current = 10, .total = 20};
    EXPECT_FALSE(paging.HasOlder());
    paging.Sent();
    EXPECT_TRUE(paging.HasOlder()) << "the 21st message is on a third page";
    EXPECT_EQ(paging.RangeText(), "10-20");

    paging.current = 20;
    // With 20 messages left, offset 20 would show an empty page.
    paging.Deleted();
    EXPECT_EQ(paging.total, 20);
    EXPECT_EQ(paging.current, 10) << "the page that had only the deleted message is gone";
    paging.current = 0;
    paging.total = 1;
    paging.Deleted();
    EXPECT_EQ(paging.total, 0);
    EXPECT_EQ(paging.current, 0);
}

}  // namespace
}  // namespace ovra::test
