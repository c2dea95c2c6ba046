#include "bench/Vocabulary.h"

#include <QHash>
#include <QSet>

#include "data/symbols/SymbolIds.h"
#include "framework/files/IO.h"
#include "platform/Profile.h"
#include "service/Service.h"

namespace ovra::bench {
namespace {

/// The ids of one copy lie this far from those of the one before.
constexpr int kStride = kCopiedIds;
constexpr std::array kWordTables{"Names", "Synonyms", "Conjugations", "Adjectives"};

int IdOf(const Json& value) {
    return value.is_string() ? std::stoi(value.get<std::string>()) : value.get<int>();
}

/// The shipped symbols from the root down, each after its first parent, so that any leading part of the list holds
/// every parent that its symbols name first.
QList<int> TopDown(const Json& symbols) {
    QHash<int, const Json*> byId;
    for (const Json& symbol : symbols) {
        byId.insert(symbol["id"].get<int>(), &symbol);
    }
    QList<int> order{kRootSymbol};
    QSet<int> met{kRootSymbol};
    for (qsizetype next = 0; next < order.size(); ++next) {
        for (const Json& child : (*byId.value(order[next]))["Children"]) {
            if (const int id = child.get<int>(); byId.contains(id) && !met.contains(id)) {
                met.insert(id);
                order.append(id);
            }
        }
    }
    for (const Json& symbol : symbols) {
        if (const int id = symbol["id"].get<int>(); !met.contains(id)) {
            order.append(id);
        }
    }
    return order;
}

/// Copies `copy`'s share of the shipped symbols: their ids moved by the copy's offset, the root's copy a folder in the
/// root, each name followed by the copy's number.
void AddCopy(const Json& shipped, const QList<int>& order, int copy, qsizetype take, Json& tables) {
    const int offset = copy * kStride;
    QSet<int> taken;
    for (qsizetype index = 0; index < take; ++index) {
        taken.insert(order[index]);
    }
    const auto moved = [&](const Json& ids) {
        Json kept = Json::array();
        for (const Json& id : ids) {
            if (taken.contains(IdOf(id))) {
                kept.push_back(IdOf(id) + offset);
            }
        }
        return kept;
    };
    const std::string suffix = " " + std::to_string(copy);

    for (const Json& symbol : shipped["Pictograms"]) {
        const int id = symbol["id"].get<int>();
        if (!taken.contains(id)) {
            continue;
        }
        Json grown = symbol;
        grown["id"] = id + offset;
        grown["oryginalID"] = id + offset;
        grown["name"] = symbol["name"].get<std::string>() + suffix;
        grown["Children"] = moved(symbol["Children"]);
        grown["Parents"] = id == kRootSymbol ? Json::array({kRootSymbol}) : moved(symbol["Parents"]);
        tables["Pictograms"].push_back(std::move(grown));
    }
    const auto movedRow = [&](const Json& row) -> std::optional<Json> {
        if (!taken.contains(IdOf(row["pictogramID"]))) {
            return std::nullopt;
        }
        Json grown = row;
        grown["pictogramID"] = std::to_string(IdOf(row["pictogramID"]) + offset);
        return grown;
    };
    for (const char* table : kWordTables) {
        for (const Json& row : shipped[table]) {
            if (std::optional<Json> grown = movedRow(row)) {
                (*grown)["name"] = row["name"].get<std::string>() + suffix;
                tables[table].push_back(std::move(*grown));
            }
        }
    }
    for (const Json& row : shipped["Nouns"]) {
        if (std::optional<Json> grown = movedRow(row)) {
            tables["Nouns"].push_back(std::move(*grown));
        }
    }
    for (const Json& row : shipped["Suggestions"]) {
        if (std::optional<Json> grown = movedRow(row); grown && taken.contains(IdOf(row["suggestion"]))) {
            (*grown)["suggestion"] = std::to_string(IdOf(row["suggestion"]) + offset);
            tables["Suggestions"].push_back(std::move(*grown));
        }
    }
}

}  // namespace

Json GrownVocabulary(int count) {
    const QString path = service::Service::ShippedVocabulary() + "/database.json";
    const Json vocabulary = ParseJson(IO::BytesFromFile(path).value_or(QByteArray())).value_or(Json());
    const Json& shipped = Member(vocabulary, "Data");
    const QList<int> order = TopDown(shipped["Pictograms"]);
    if (count < order.size() || order.size() < 2) {
        throw std::runtime_error("The shipped vocabulary is larger than the database asked for, or missing");
    }
    // As the web service sends it. The hash stays the shipped one, so that the service finds the stored one current.
    Json document{{"Code", 200}, {"Message", "OK"}, {"Data", vocabulary}};
    Json& tables = document["Data"]["Data"];
    for (int copy = 1, left = count - static_cast<int>(order.size()); left > 0; ++copy) {
        const qsizetype take = std::min<qsizetype>(left, order.size());
        AddCopy(shipped, order, copy, take, tables);
        for (Json& symbol : tables["Pictograms"]) {
            if (symbol["id"].get<int>() == kRootSymbol) {
                symbol["Children"].push_back(copy * kStride);
            }
        }
        left -= static_cast<int>(take);
    }
    return document;
}

void StoreVocabulary(const QString& profile, int count) {
    if (!IO::SaveJson(ProfilePaths::Under(profile).data + "/AppStruct", GrownVocabulary(count))) {
        throw std::runtime_error("The database could not be stored");
    }
}

}  // namespace ovra::bench
