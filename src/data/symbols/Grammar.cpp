/*
 * Turns word forms into JSON and back, with the index as text: form 2 is written as "2" under
 * `indexKey`.
 */
#include "data/symbols/Grammar.h"

namespace ovra {

Json FormsToJson(const WordForms& forms, const char* indexKey) {
    Json array = Json::array();
    for (const auto& [index, text] : forms) {
        array.push_back({{indexKey, std::to_string(index)}, {"name", text}});
    }
    return array;
}

WordForms FormsFromJson(const Json& json, const char* indexKey) {
    WordForms forms;
    for (const Json& element : json) {
        if (const auto index = AsInt(Member(element, indexKey))) {
            // A repeated index overwrites the earlier form, and a missing name becomes an empty
            // text.
            forms[*index] = AsText(Member(element, "name")).value_or(QString());
        }
    }
    return forms;
}

}  // namespace ovra
