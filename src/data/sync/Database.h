#pragma once

#include "data/symbols/Pictogram.h"

namespace ovra {

/// The symbol database as the web service sent it, before the user's layer is merged in.
struct Database {
    QString hash;
    PictogramTable pictograms;
    /// By language id, in the order the languages were first met.
    OrderedMap<int, PicLanguage> languages;
    /// The names of the pictures that the web service must provide, each once.
    QStringList pictures;
};

/// Checks a database document and turns it into tables. It touches nothing else, so it may run as a background job.
/// None when a required table or the root is missing, or a symbol cannot be read. A row that cannot be read is skipped.
[[nodiscard]] std::optional<Database> ReadDatabase(const Json& document);

}  // namespace ovra
