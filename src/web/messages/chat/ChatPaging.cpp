/*
 * Moves a window of `pageSize` messages over a conversation; only the numbers change here, and
 * fetching the page is left to the caller.
 */
#include "web/messages/chat/ChatPaging.h"

#include <algorithm>

namespace ovra {

bool ChatPaging::Older() {
    if (!HasOlder()) {
        return false;
    }
    current += pageSize;
    return true;
}

bool ChatPaging::Newer() {
    if (!HasNewer()) {
        return false;
    }
    current -= pageSize;
    return true;
}

QString ChatPaging::RangeText() const {
    return QString::number(current) + "-" + QString::number(std::min(total, current + pageSize));
}

// With pages of 10, deleting the only message at `current` 20 takes `total` from 21 to 20 and
// `current` to 10.
void ChatPaging::Deleted() {
    total = std::max(0, total - 1);
    while (current > 0 && current >= total) {
        current = std::max(0, current - pageSize);
    }
}

}  // namespace ovra
