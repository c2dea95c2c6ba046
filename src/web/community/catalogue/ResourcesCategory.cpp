/*
 * Turns one category of the service's answer into a titled, sorted list of tiles. Each readable
 * record gets a tile that has this strip as its QObject parent and shares its tap callback.
 */
#include "web/community/catalogue/ResourcesCategory.h"

#include <algorithm>

namespace ovra {

ResourcesCategory::ResourcesCategory(std::function<void(const ServerResource&)> open, QObject* parent)
    : QObject(parent), open_(std::move(open)) {}

void ResourcesCategory::Initialize(const Json& category) {
    title_ = AsText(Member(category, "name")).value_or(QString());
    const Json& records = Member(category, "resources");
    // Without an array the strip keeps its title and stays without tiles.
    if (!records.is_array()) {
        return;
    }
    for (const Json& element : records) {
        const std::optional<ServerResource> record = ServerResource::FromJson(element);
        if (!record) {
            continue;
        }
        auto* tile = new ResourceUnit(open_, this);
        tile->Initialize(*record);
        tiles_.append(tile);
    }
    // The best graded first; among equals the service's order stays.
    std::ranges::stable_sort(tiles_, std::ranges::greater(),
                             [](const ResourceUnit* tile) { return tile->Record().gradeAvg; });
    emit tilesChanged();
}

void ResourcesCategory::Clear() {
    // The list is emptied before the tiles are cleared, so whoever reads it meanwhile finds none
    // that are about to be deleted.
    for (ResourceUnit* tile : std::exchange(tiles_, {})) {
        tile->Clear();
    }
    emit tilesChanged();
    deleteLater();
}

}  // namespace ovra
