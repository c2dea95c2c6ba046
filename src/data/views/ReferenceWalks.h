#pragma once

#include <QSet>

#include "data/views/PictogramReference.h"

// Walks over a view's references. None of them recurses: a tree from a package may be of any depth.
namespace ovra {

/// Those of `tops` that the table has, and every reference below them.
[[nodiscard]] QSet<int> Subtrees(const ReferenceTable& references, QList<int> tops);

/// Drops each link by which a reference would lie inside itself.
void BreakCycles(const ReferenceTable& references);

}  // namespace ovra
