/*
 * Fills a list row and runs its tap action. Both `Init` overloads end in `SetSprite`, whose single
 * `changed` announces the title and picture together.
 */
#include "web/community/UniversalBreak.h"

namespace ovra {

void UniversalBreak::Init(const QString& title, VoidMethod clickMethod, std::optional<TileSprite> sprite) {
    title_ = title;
    onClick_ = std::move(clickMethod);
    SetSprite(std::move(sprite));
}

void UniversalBreak::Init(const QString& title, VoidMethod clickMethod, QVariant data,
                          std::optional<TileSprite> sprite) {
    // Stored first, so that it is in place when `changed` goes out.
    data_ = std::move(data);
    Init(title, std::move(clickMethod), std::move(sprite));
}

void UniversalBreak::OnClick() {
    // A copy, as the action may clear this row.
    if (const VoidMethod click = onClick_) {
        click();
    }
}

void UniversalBreak::Clear() {
    // Deletion comes later, so a tap until then finds no action.
    onClick_ = nullptr;
    deleteLater();
}

void UniversalBreak::SetSprite(std::optional<TileSprite> sprite) {
    sprite_ = std::move(sprite);
    emit changed();
}

}  // namespace ovra
