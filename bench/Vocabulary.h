#pragma once

#include "platform/Json.h"

namespace ovra::bench {

/// The copies' ids start here; the shipped ones lie below.
inline constexpr int kCopiedIds = 100000;

/// A database document of `count` symbols: the shipped vocabulary, then copies of it under folders of their own, with
/// their names, forms, nouns, synonyms and suggestions in every language and the same pictures. At least the shipped
/// vocabulary's size.
[[nodiscard]] Json GrownVocabulary(int count);

/// Writes it as the profile's stored database, which the app loads at its start.
void StoreVocabulary(const QString& profile, int count);

}  // namespace ovra::bench
