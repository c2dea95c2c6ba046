#pragma once

#include <QString>

namespace ovra {

/// Which page of a conversation is on show. Pages are counted from the newest message: a page starts `current`
/// messages before it and holds up to `pageSize` of them.
struct ChatPaging {
    static constexpr int kPageSize = 10;

    int pageSize = kPageSize;
    /// The index of the page's first message, counted from the newest; 0 is the newest page.
    int current = 0;
    /// How many messages the conversation holds.
    int total = 0;

    [[nodiscard]] bool HasOlder() const { return current + pageSize < total; }
    [[nodiscard]] bool HasNewer() const { return current - pageSize >= 0; }
    /// Whether the page moved.
    bool Older();
    bool Newer();
    /// "0-10" for the newest page of 25 messages.
    [[nodiscard]] QString RangeText() const;

    /// The user's own message was delivered: it is counted, so that the oldest stay within reach.
    void Sent() { ++total; }
    /// One message was deleted. A page that has nothing left moves one page newer.
    void Deleted();
};

}  // namespace ovra
