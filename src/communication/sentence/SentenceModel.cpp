/*
 * Keeps the sentence's words in a flat list and wraps each change in the calls by which Qt tells
 * attached views what moves. Remove does not check its place, so callers ask Has first.
 */
#include "communication/sentence/SentenceModel.h"

#include "ui/grid/CellLook.h"

namespace ovra {

void SentenceModel::Append(SentenceWord word) {
    beginInsertRows({}, rowCount(), rowCount());
    words_.append(std::move(word));
    endInsertRows();
}

void SentenceModel::Move(int from, int to) {
    // Qt counts the destination before the row has left its place.
    if (beginMoveRows({}, from, from, {}, to > from ? to + 1 : to)) {
        words_.move(from, to);
        endMoveRows();
    }
}

void SentenceModel::Remove(int place) {
    beginRemoveRows({}, place, place);
    words_.removeAt(place);
    endRemoveRows();
}

void SentenceModel::Clear() {
    beginResetModel();
    words_.clear();
    endResetModel();
}

int SentenceModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(words_.size());
}

QVariant SentenceModel::data(const QModelIndex& index, int role) const {
    if (role != kEntryRole || !Has(index.row())) {
        return {};
    }
    return QVariant::fromValue<EntryPtr>(words_[index.row()].entry);
}

}  // namespace ovra
