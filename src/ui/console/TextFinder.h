#pragma once

class QQuickItem;

namespace ovra {

/// Lists in the log every text that the items under `root` show, with those that occur more than once, and all of
/// them as one JSON array: the texts that the translations must hold.
void FindTexts(const QQuickItem& root);

}  // namespace ovra
