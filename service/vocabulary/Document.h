#pragma once

#include "service/vocabulary/Picture.h"

namespace ovra::vocabulary {

/// Turns the tables in `sourceFolder` into what the service hands out: "database.json", "catalogue.json" and
/// "images/<level>/" in `outputFolder`. Only new and changed pictures are drawn. Throws a `SourceError`.
void BuildVocabulary(const QString& sourceFolder, const QString& openmojiFolder, const QString& outputFolder);

}  // namespace ovra::vocabulary
