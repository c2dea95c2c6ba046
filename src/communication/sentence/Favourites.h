#pragma once

#include "data/user/CustomData.h"
#include "framework/scene/SefuBehaviour.h"
#include "platform/Published.h"

namespace ovra {

/// The favourite sentences and their file. A favourite keeps the ids of symbols that are gone; whoever shows it passes
/// over them.
class Favourites final : public SefuBehaviour, public Published<Favourites> {
public:
    using Sentence = QList<int>;

    /// Under `Profile::DataPath`.
    static inline const QString kFile = "CONFIG/favourites.cfg";

    /// Tells `userLayer` which symbols the favourites name, so that a new own symbol does not take their ids while a
    /// damaged layer file is set aside.
    explicit Favourites(CustomData& userLayer);
    ~Favourites() override;

    /// Creates the file when there is none, and reads it.
    void OnAppStart() override;

    static void LoadFavourites();
    static bool SaveFavourites();
    /// Of several equal favourites, the last.
    static void RemoveFromFavourites(const Sentence& sentence);

    QList<Sentence> favourites;

private:
    CustomData& userLayer_;
};

}  // namespace ovra
