#pragma once

#include <functional>

#include <QObject>

#include "framework/scene/Callbacks.h"

namespace ovra {

/// A new own symbol made by drawing it: the painter opens on a white picture, and once a drawing is accepted the user
/// names it. The symbol is made in `folderID` with the drawing as its picture, at every level of the image store.
///
/// `made` gets the new symbol's id and name; `dropped` runs when the painter was left without a drawing or the
/// user chose to throw the drawing away rather than name it. Neither runs once `owner` is gone.
void DrawNewSymbol(QObject* owner, int folderID, std::function<void(int symbolID, const QString& name)> made,
                   VoidMethod dropped);

}  // namespace ovra
