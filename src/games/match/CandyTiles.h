#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>

namespace ovra {

/// How one tile of match-three looks, cell by cell, line by line.
class CandyTiles : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the match-three game")

public:
    /// The tints of the tile's ground, in this order in the QML.
    enum class Tint { Normal, Selected, Hint, Vanish, VanishLine, VanishKind };
    Q_ENUM(Tint)

    struct Look {
        /// The kind's index among the game's pictures, or -1 for an empty cell.
        int kind = -1;
        Tint tint = Tint::Normal;
        /// Shown as "+N" while the tile vanishes; 0 shows nothing.
        int bonus = 0;
        bool vanishing = false;
        /// Counts the drops, so that each starts the drop anew.
        int drops = 0;
        /// Nearer the front of a switch's scan: the chosen tile and its neighbours.
        bool near = false;
    };

    enum Role { KindRole = Qt::UserRole, TintRole, BonusRole, VanishingRole, DropsRole, NearRole };

    using QAbstractListModel::QAbstractListModel;

    void Reset(int count);
    [[nodiscard]] const Look& At(int index) const { return looks_.at(index); }
    void Change(int index, const std::function<void(Look&)>& change);
    [[nodiscard]] int Count() const { return static_cast<int>(looks_.size()); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    QList<Look> looks_;
};

}  // namespace ovra
