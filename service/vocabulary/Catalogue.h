#pragma once

#include "service/vocabulary/Picture.h"

namespace ovra::vocabulary {

/// What the service publishes in its catalogue, in every language: for each folder of the vocabulary a communication
/// table of its words and a board of its symbols, each with the folder's picture. The hash comes first.
[[nodiscard]] QByteArray CatalogueDocument(const QList<Word>& words, const QList<Picture>& pictures);

}  // namespace ovra::vocabulary
