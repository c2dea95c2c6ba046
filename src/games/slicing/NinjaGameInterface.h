#pragma once

#include <array>

#include <QImage>

#include "framework/scene/SefuBehaviour.h"
#include "games/IEntertiment.h"

namespace ovra {

/// The slicing game as the games screen starts it: the player picks one of its categories, and up to five of that
/// category's pictures are read for the game.
class NinjaGameInterface : public SefuBehaviour, public IEntertiment {
    Q_OBJECT

public:
    /// The folders of the symbols whose pictures fly: fruit, vegetables, animals, transport and toys.
    static constexpr std::array kCategories{3, 4, 5, 6, 12};
    static constexpr int kMostPictures = 5;

    void StartGame(int value, ParamsMethod callback) override;
    void PickCallback(int value, const ParamsMethod& callback, const std::optional<QList<int>>& ids);

    /// The first pictures of the category's children that can be read, in their order.
    [[nodiscard]] static QList<QImage> LoadPictures(int categoryID);
};

}  // namespace ovra
