/*
 * Runs 2000 random steps on OrderedMap and on a plain list of keys, and compares order and values
 * after each.
 */
#include <random>

#include <gtest/gtest.h>

#include "framework/collections/OrderedMap.h"

namespace ovra::test {

TEST(OrderedMap, KeepsOrderAndFindsEveryKeyWhileItGrowsAndShrinks) {
    OrderedMap<int, int> map;
    QList<int> expected;
    std::mt19937 random(1);
    for (int step = 0; step < 2000; ++step) {
        // With 36 keys, present ones keep coming up again; the fixed seed repeats the same run.
        const int key = static_cast<int>(random() % 36);
        if (step % 97 == 0) {
            map.RemoveIf([](const auto& item) { return item.first % 3 == 0; });
            expected.removeIf([](int each) { return each % 3 == 0; });
        } else if (expected.removeOne(key)) {
            // Add refuses a present key; once removed, it comes back at the end.
            ASSERT_FALSE(map.Add(key, 0));
            ASSERT_TRUE(map.Remove(key));
        } else {
            map[key] = key * 2;
            expected.append(key);
        }
        ASSERT_EQ(map.Keys(), expected);
        for (int each = 0; each < 36; ++each) {
            ASSERT_EQ(map.Value(each, -1), expected.contains(each) ? each * 2 : -1);
        }
    }
}

}  // namespace ovra::test
