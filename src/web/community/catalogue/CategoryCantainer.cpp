/*
 * Collects tiles over repeated `Add` calls and decides when a text stands in for them.
 */
#include "web/community/catalogue/CategoryCantainer.h"

#include "platform/SourceText.h"

namespace ovra {

void CategoryCantainer::Add(const QList<ResourceUnit*>& tiles) {
    placeholder_ = "Brak zasobów w tej kategorii"_pl;
    // An empty batch leaves the flag alone, so tiles added earlier are not covered by the text.
    if (!tiles.isEmpty()) {
        showsPlaceholder_ = false;
        for (ResourceUnit* tile : tiles) {
            tile->setParent(this);
            tiles_.append(tile);
        }
    }
    emit changed();
}

void CategoryCantainer::NetworkError() {
    showsPlaceholder_ = true;
    placeholder_ = "Problem z siecią"_pl;
    emit changed();
}

}  // namespace ovra
