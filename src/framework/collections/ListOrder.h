#pragma once

#include <QList>

// Moving the elements of a list about.
namespace ovra {

/// Takes the element out, if it is there, and inserts it at `index`, counted after the removal.
template <typename T>
void InsertOnPlace(QList<T>& list, T element, qsizetype index) {
    list.removeOne(element);
    list.insert(std::clamp<qsizetype>(index, 0, list.size()), std::move(element));
}

/// Swaps the places of two elements; false when either is not in the list.
template <typename T>
bool Replace(QList<T>& list, const T& a, const T& b) {
    const qsizetype first = list.indexOf(a);
    const qsizetype second = list.indexOf(b);
    if (first < 0 || second < 0) {
        return false;
    }
    list.swapItemsAt(first, second);
    return true;
}

/// Appends the element unless the list holds it; answers whether it did.
template <typename T>
bool AppendOnce(QList<T>& list, const T& element) {
    if (list.contains(element)) {
        return false;
    }
    list.append(element);
    return true;
}

}  // namespace ovra
