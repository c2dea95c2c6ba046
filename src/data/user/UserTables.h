#pragma once

#include "data/symbols/Pictogram.h"

// What the user has added to the symbol database, and its form in the file "CustomAppStruct".
namespace ovra {

/// The user's changes to one standard symbol.
struct CustomChanges {
    [[nodiscard]] Json GetJson() const;
    [[nodiscard]] bool IsEmpty() const { return newParents.isEmpty() && newImage.isEmpty() && Synonyms.isEmpty(); }

    QList<int> newParents;
    QString newImage;
    int id = 0;
    QStringList Synonyms;
};

/// The user's order of one catalog's members.
struct CustomOrder {
    [[nodiscard]] Json GetJson() const { return {{"children", children}, {"id", id}}; }

    QList<int> children;
    int id = 0;
};

struct UserTables : GrammarTables {
    /// The same objects as in the table of all symbols.
    PictogramTable customPictograms;
    OrderedMap<int, CustomChanges> changes;
    OrderedMap<int, CustomOrder> order;
    /// The next own id.
    int counter = kFirstOwnSymbol;
};

struct UserDocument {
    UserTables tables;
    QStringList viewsCategories;
    /// Whether a form or a noun class of the wrong kind was left out in reading.
    bool passedOver = false;
};

/// None, or a JSON error, unless the whole document can be used.
[[nodiscard]] std::optional<UserDocument> ReadUserDocument(const Json& json);
[[nodiscard]] Json WriteUserDocument(const UserDocument& document);

}  // namespace ovra
