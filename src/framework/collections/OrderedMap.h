#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include <QHash>
#include <QList>

namespace ovra {

/// A map that keeps its entries in the order they were added, and is walked as pairs of key and value. Finding and
/// adding take constant time, removing linear time. Either change invalidates pointers to values.
template <typename Key, typename Mapped>
class OrderedMap {
public:
    using Item = std::pair<Key, Mapped>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Item> items) {
        for (const auto& [key, value] : items) {
            (*this)[key] = value;
        }
    }

    [[nodiscard]] qsizetype Size() const { return std::ssize(items_); }
    [[nodiscard]] bool IsEmpty() const { return items_.empty(); }
    [[nodiscard]] bool Contains(const Key& key) const { return IndexOf(key) >= 0; }

    /// Null when the key is missing.
    [[nodiscard]] const Mapped* Find(const Key& key) const {
        const qsizetype index = IndexOf(key);
        return index < 0 ? nullptr : &items_[index].second;
    }
    [[nodiscard]] Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
    [[nodiscard]] Mapped Value(const Key& key, const Mapped& fallback = {}) const {
        const Mapped* value = Find(key);
        return value ? *value : fallback;
    }

    [[nodiscard]] QList<Key> Keys() const {
        QList<Key> keys;
        keys.reserve(Size());
        for (const Item& item : items_) {
            keys.append(item.first);
        }
        return keys;
    }

    /// Adds an empty value when the key is missing.
    Mapped& operator[](const Key& key) {
        Mapped* value = Find(key);
        return value ? *value : Append(key, {});
    }

    /// False, and nothing changes, when the key is taken.
    bool Add(const Key& key, Mapped value) {
        if (Contains(key)) {
            return false;
        }
        Append(key, std::move(value));
        return true;
    }

    bool Remove(Key key) {
        const qsizetype index = IndexOf(key);
        if (index < 0) {
            return false;
        }
        items_.erase(items_.begin() + index);
        index_.remove(key);
        IndexFrom(index);
        return true;
    }

    /// Removes every item for which `unwanted` answers true, in one pass.
    template <typename Predicate>
    void RemoveIf(Predicate unwanted) {
        if (std::erase_if(items_, unwanted) > 0) {
            index_.clear();
            IndexFrom(0);
        }
    }

    void Clear() { *this = {}; }

    [[nodiscard]] auto begin() const { return items_.begin(); }
    [[nodiscard]] auto end() const { return items_.end(); }

    bool operator==(const OrderedMap& other) const { return items_ == other.items_; }

private:
    /// Most maps hold a handful of entries, where a scan beats a hash table and allocates nothing.
    static constexpr qsizetype kScanLimit = 16;

    [[nodiscard]] qsizetype IndexOf(const Key& key) const {
        if (Size() > kScanLimit) {
            return index_.value(key, -1);
        }
        const auto found = std::ranges::find(items_, key, &Item::first);
        return found == items_.end() ? -1 : found - items_.begin();
    }

    Mapped& Append(const Key& key, Mapped value) {
        items_.emplace_back(key, std::move(value));
        IndexFrom(index_.size());
        return items_.back().second;
    }

    void IndexFrom(qsizetype first) {
        if (Size() <= kScanLimit) {
            index_.clear();
            return;
        }
        for (qsizetype index = first; index < Size(); ++index) {
            index_.insert(items_[index].first, index);
        }
    }

    std::vector<Item> items_;
    QHash<Key, qsizetype> index_;
};

}  // namespace ovra
