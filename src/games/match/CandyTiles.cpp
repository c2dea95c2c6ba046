/*
 * Keeps the looks of the tiles as a flat list model: Reset sets the number of rows, Change edits
 * one row and tells the views, and data hands out each field under its role.
 */
#include "games/match/CandyTiles.h"

namespace ovra {

void CandyTiles::Reset(int count) {
    beginResetModel();
    looks_ = QList<Look>(count);
    endResetModel();
}

// An index outside the list is ignored. The signal names no roles, so views take all of them as
// changed, and one call may alter several fields.
void CandyTiles::Change(int index, const std::function<void(Look&)>& change) {
    if (index < 0 || index >= looks_.size()) {
        return;
    }
    change(looks_[index]);
    emit dataChanged(createIndex(index, 0), createIndex(index, 0));
}

int CandyTiles::rowCount(const QModelIndex& parent) const {
    // Rows of a flat list have no children.
    return parent.isValid() ? 0 : static_cast<int>(looks_.size());
}

QVariant CandyTiles::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= looks_.size()) {
        return {};
    }
    const Look& look = looks_.at(index.row());
    switch (role) {
        case KindRole:
            return look.kind;
        case TintRole:
            return static_cast<int>(look.tint);
        case BonusRole:
            return look.bonus;
        case VanishingRole:
            return look.vanishing;
        case DropsRole:
            return look.drops;
        case NearRole:
            return look.near;
        default:
            return {};
    }
}

QHash<int, QByteArray> CandyTiles::roleNames() const {
    return {{KindRole, "kind"},           {TintRole, "tint"},   {BonusRole, "bonus"},
            {VanishingRole, "vanishing"}, {DropsRole, "drops"}, {NearRole, "near"}};
}

}  // namespace ovra
