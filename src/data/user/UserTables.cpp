/*
 * Turns the user's layer from JSON into typed tables and back. `ReadUserDocument` builds the
 * tables in a fixed order, since change records hand their synonyms to own symbols that must
 * already be there. A bad own symbol gives up the whole document, while an unusable word form or
 * noun class is only left out and flagged in `passedOver`. `WriteUserDocument` makes the same
 * layout again, with the synonyms of own symbols moved back among the change records.
 */
#include "data/user/UserTables.h"

#include "framework/files/JsonRecords.h"

namespace ovra {
namespace {

/// Answers false when a member other than the id is no form that `Word` can take, and so was left out.
template <typename Word>
bool ReadWords(const Json& records, OrderedMap<int, Word>& words) {
    bool whole = true;
    for (const Json& record : Elements(records)) {
        words[RequireInt(Member(record, "id"))] = Word(record);
        for (const auto& [key, form] : record.items()) {
            // Once false, `whole` stays false, but the loops go on, so the remaining words are
            // still read.
            whole =
                whole && (key == "id" || (AsInt(Member(form, Word::kIndexKey)) && Member(form, "name").is_string()));
        }
    }
    return whole;
}

/// Each word is an object whose members "0", "1" and so on are its forms.
template <typename Word>
Json WriteWords(const OrderedMap<int, Word>& words) {
    Json records;
    for (const auto& [id, word] : words) {
        Json record = Json::object();
        for (const Json& form : word.GetJson()) {
            // The size before the insertion is the name of the next form: the first gets "0", the
            // second "1".
            const std::string position = std::to_string(record.size());
            record[position] = form;
        }
        // Comes after the forms, because the id counts as a member too and would make their
        // numbering start at "1".
        record["id"] = std::to_string(id);
        records.push_back(std::move(record));
    }
    return records;
}

// The noun's own record lacks the id, which is added here as text, as for the other words.
Json WriteNouns(const OrderedMap<int, Noun>& nouns) {
    Json records;
    for (const auto& [id, noun] : nouns) {
        records.push_back(noun.GetJson());
        records.back()["id"] = std::to_string(id);
    }
    return records;
}

// A symbol's record has no place for synonyms, so those of an own symbol are stored as a change record.
void ReadChanges(const Json& records, UserTables& tables) {
    for (const Json& record : Elements(records)) {
        CustomChanges changes;
        ReadField(record, "newParents", changes.newParents);
        ReadField(record, "newImage", changes.newImage);
        ReadField(record, "id", changes.id);
        ReadField(record, "Synonyms", changes.Synonyms);
        // For an own symbol the synonyms move out of the record, which leaves them empty there. A
        // record that held nothing else then counts as empty and is not kept, so synonyms do not
        // end up in two places.
        if (const PictogramPtr own = tables.customPictograms.Value(changes.id)) {
            own->Synonyms = std::exchange(changes.Synonyms, {});
        }
        if (!changes.IsEmpty()) {
            tables.changes[changes.id] = changes;
        }
    }
}

Json WriteChanges(const UserTables& tables) {
    // A copy, so that the synonyms of own symbols are added to what is written and not to the
    // tables themselves.
    OrderedMap<int, CustomChanges> changes = tables.changes;
    for (const auto& [id, own] : tables.customPictograms) {
        if (!own->Synonyms.isEmpty()) {
            // A record that is first made here has id 0. Without its real id, the synonyms could
            // not find their symbol when read again.
            changes[id].id = id;
            changes[id].Synonyms = own->Synonyms;
        }
    }
    return GetJSON(changes | std::views::values);
}

}  // namespace

Json CustomChanges::GetJson() const {
    return {{"newParents", newParents}, {"newImage", newImage}, {"id", id}, {"Synonyms", Synonyms}};
}

std::optional<UserDocument> ReadUserDocument(const Json& json) {
    UserDocument document;
    UserTables& tables = document.tables;
    // A document without a usable counter is refused before anything else is read.
    tables.counter = RequireInt(Member(json, "Counter"));

    for (const Json& record : Elements(Member(json, "Pictograms"))) {
        const auto symbol = std::make_shared<Pictogram>(record);
        // One record that is not an own symbol, or that the table refuses, ends the reading, so a
        // document is not accepted with some of its own symbols missing.
        if (!symbol->IsCustom() || !tables.customPictograms.Add(symbol->id, symbol)) {
            return std::nullopt;
        }
    }
    // Has to follow the symbols above, as it looks up each changed id among them.
    ReadChanges(Member(json, "Changes"), tables);
    for (const Json& record : Elements(Member(json, "Order"))) {
        CustomOrder order;
        ReadField(record, "children", order.children);
        ReadField(record, "id", order.id);
        tables.order[order.id] = order;
    }
    // Both results are taken before they are joined. Joined directly with a short-circuit
    // operator, a bad verb form would keep the adjectives from being read.
    const bool wholeVerbs = ReadWords(Member(json, "Verbs"), tables.Verbs);
    const bool wholeAdjectives = ReadWords(Member(json, "Adjectives"), tables.Adjectives);
    document.passedOver = !wholeVerbs || !wholeAdjectives;
    for (const Json& record : Elements(Member(json, "Nouns"))) {
        // A noun is nothing but its class here, so one without a number for it gets no entry.
        if (const auto nounClass = AsInt(Member(record, "nounID"))) {
            tables.Nouns[RequireInt(Member(record, "id"))].nounID = *nounClass;
        } else {
            document.passedOver = true;
        }
    }
    ReadField(json, "ViewsCategories", document.viewsCategories);
    return document;
}

Json WriteUserDocument(const UserDocument& document) {
    const UserTables& tables = document.tables;
    Json symbols;
    for (const auto& [id, symbol] : tables.customPictograms) {
        symbols.push_back(symbol->GetJson());
    }
    // Without entries, the own symbols, the word tables and the view categories are written as
    // null and not as empty arrays.
    return {{"Pictograms", std::move(symbols)},
            {"Changes", WriteChanges(tables)},
            {"Order", GetJSON(tables.order | std::views::values)},
            {"ViewsCategories", document.viewsCategories.isEmpty() ? Json() : Json(document.viewsCategories)},
            {"Verbs", WriteWords(tables.Verbs)},
            {"Nouns", WriteNouns(tables.Nouns)},
            {"Adjectives", WriteWords(tables.Adjectives)},
            {"Counter", tables.counter}};
}

}  // namespace ovra
