#include "data/sync/Database.h"

#include <charconv>

#include <simdjson.h>

#include "data/images/ImageUtility.h"
#include "framework/net/ServerAnswer.h"
#include "platform/Log.h"

// The database is by far the largest document that the app reads, and the start waits for it. It is parsed into the
// parser's own compact tree and read from there; only the symbol records become `Json`, for `Pictogram` to read.
namespace ovra {
namespace {

using Element = simdjson::dom::element;
using Type = simdjson::dom::element_type;

constexpr std::array kRequiredTables{"Pictograms", "Languages", "Names", "Synonyms", "Conjugations"};
constexpr qsizetype kShortestMirroredName = 5;
constexpr int kLanguageOfBareNouns = 1;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

/// Whether `number`, the text of a number, is a whole one that needs more than 64 bits.
bool IsLongInteger(std::string_view number) {
    const bool negative = number.starts_with('-');
    if (number.size() == std::size_t{negative} || !std::ranges::all_of(number.substr(negative), IsDigit)) {
        return false;
    }
    std::int64_t whole = 0;
    std::uint64_t positive = 0;
    const char* end = number.data() + number.size();
    return negative ? std::from_chars(number.data(), end, whole).ec == std::errc::result_out_of_range
                    : std::from_chars(number.data(), end, positive).ec == std::errc::result_out_of_range;
}

/// The bytes with ".0" after each whole number that needs more than 64 bits; none when there is no such number. JSON
/// sets numbers no limit, and `Json` reads such a one as its nearest double, which the parser does for a fraction.
std::optional<QByteArray> WithLongIntegersAsFractions(QByteArrayView bytes) {
    constexpr std::string_view kNumberBytes = "0123456789+-.eE";
    QByteArray widened;
    qsizetype copied = 0;
    bool inText = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (inText) {
            i += byte == '\\' ? 1 : 0;
            inText = byte != '"';
        } else if (byte == '"') {
            inText = true;
        } else if (byte == '-' || IsDigit(byte)) {
            qsizetype end = i;
            while (end < bytes.size() && kNumberBytes.find(bytes[end]) != std::string_view::npos) {
                ++end;
            }
            if (IsLongInteger(std::string_view(bytes.data() + i, end - i))) {
                widened += bytes.sliced(copied, end - copied);
                widened += ".0";
                copied = end;
            }
            i = end - 1;
        }
    }
    if (copied == 0) {
        return std::nullopt;
    }
    return widened.append(bytes.sliced(copied));
}

/// The root of the document, for as long as the parser lives. The same bytes are JSON as for `ParseJson`, and the same
/// nesting is refused.
std::optional<Element> Parse(simdjson::dom::parser& parser, QByteArrayView bytes) {
    if (bytes.startsWith(kByteOrderMark)) {
        bytes = bytes.sliced(kByteOrderMark.size());
    }
    if (parser.allocate(bytes.size(), kDeepestJsonNesting) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    Element root;
    const auto error = parser.parse(bytes.data(), bytes.size()).get(root);
    if (error == simdjson::NUMBER_ERROR) {
        if (const auto widened = WithLongIntegersAsFractions(bytes)) {
            return Parse(parser, *widened);
        }
    }
    return error == simdjson::SUCCESS ? std::optional(root) : std::nullopt;
}

/// None when the key is missing or `value` is no object. Of a repeated key the last counts, as in a parsed `Json`.
std::optional<Element> MemberOf(std::optional<Element> value, std::string_view key) {
    simdjson::dom::object object;
    if (!value || value->get(object) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    std::optional<Element> found;
    for (const auto& [name, member] : object) {
        if (name == key) {
            found = member;
        }
    }
    return found;
}

bool IsNull(std::optional<Element> value) {
    return !value || value->is_null();
}

std::optional<QString> TextOf(std::optional<Element> value) {
    std::string_view text;
    if (!value || value->get(text) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// As `ovra::AsInt` reads a `Json`.
std::optional<int> IntOf(std::optional<Element> value) {
    if (!value) {
        return std::nullopt;
    }
    switch (value->type()) {
        case Type::STRING:
            return IntFromText(value->get_string().value_unsafe());
        case Type::INT64:
            return IntFromNumber(static_cast<double>(value->get_int64().value_unsafe()));
        case Type::UINT64:
            return IntFromNumber(static_cast<double>(value->get_uint64().value_unsafe()));
        case Type::DOUBLE:
            return IntFromNumber(value->get_double().value_unsafe());
        default:
            return std::nullopt;
    }
}

/// The same value as `ParseJson` would have made of the same text.
Json ToJson(Element value) {
    switch (value.type()) {
        case Type::ARRAY: {
            const simdjson::dom::array elements = value.get_array().value_unsafe();
            Json array = Json::array();
            // Room made at once: a tree that grows one member at a time copies its keys at every step.
            array.get_ref<Json::array_t&>().reserve(elements.size());
            for (const Element element : elements) {
                array.push_back(ToJson(element));
            }
            return array;
        }
        case Type::OBJECT: {
            const simdjson::dom::object members = value.get_object().value_unsafe();
            Json object = Json::object();
            object.get_ref<Json::object_t&>().reserve(members.size());
            for (const auto& [key, member] : members) {
                object[std::string(key)] = ToJson(member);
            }
            return object;
        }
        case Type::INT64: {
            const std::int64_t number = value.get_int64().value_unsafe();
            return number >= 0 ? Json(static_cast<std::uint64_t>(number)) : Json(number);
        }
        case Type::UINT64:
            return value.get_uint64().value_unsafe();
        case Type::DOUBLE:
            return value.get_double().value_unsafe();
        case Type::STRING:
            return std::string(value.get_string().value_unsafe());
        case Type::BOOL:
            return value.get_bool().value_unsafe();
        case Type::NULL_VALUE:
            break;
    }
    return nullptr;
}

/// Why a row of a table of words is skipped.
struct UnreadableRow {
    std::string_view key;
    const char* reason;
};

/// One row of a table of words. Reading what it lacks throws `UnreadableRow`.
struct Row {
    [[nodiscard]] int Int(const char* key) const {
        if (const auto number = IntOf(MemberOf(element, key))) {
            return *number;
        }
        throw UnreadableRow{key, "an integer is required"};
    }
    [[nodiscard]] int Symbol() const { return Int("pictogramID"); }
    [[nodiscard]] int Language() const { return Int("languageID"); }
    [[nodiscard]] QString Name() const {
        if (auto name = TextOf(MemberOf(element, "name"))) {
            return *std::move(name);
        }
        throw UnreadableRow{"name", "a text is required"};
    }

    Element element;
};

template <typename Take>
void ForEachRow(Element tables, const char* table, Take take) {
    simdjson::dom::array rows;
    if (const auto value = MemberOf(tables, table); !value || value->get(rows) != simdjson::SUCCESS) {
        return;
    }
    for (const Element row : rows) {
        try {
            take(Row{row});
        } catch (const UnreadableRow& error) {
            Log::Info(QString("Wrong %1 structure! %2: %3")
                          .arg(QString(table).toLower(), QLatin1StringView(error.key), error.reason));
        }
    }
}

bool ReadSymbols(simdjson::dom::array records, Database& database) {
    for (const Element record : records) {
        const auto symbol = std::make_shared<Pictogram>(ToJson(record));
        if (symbol->IsCustom() || symbol->id == kNoSymbol || !database.pictograms.Add(symbol->id, symbol)) {
            return false;
        }
        if (symbol->image.size() >= kShortestMirroredName && ImageUtility::IsPictureName(symbol->image)) {
            database.pictures.append(symbol->image);
        }
    }
    database.pictures.removeDuplicates();
    return database.pictograms.Contains(kRootSymbol);
}

/// Whose words a read keeps: every language's, or those of one. A language is known all the same.
class WordsWanted {
public:
    static WordsWanted Every() { return WordsWanted(true, std::nullopt); }
    /// None takes the first language met.
    static WordsWanted Of(std::optional<int> language) { return WordsWanted(false, language); }

    /// The table that the words of `language` go into; null for words that are left out.
    PicLanguage* TableOf(int language, Database& database) {
        PicLanguage& table = database.languages[language];
        if (!language_) {
            language_ = language;
        }
        if (every_ || language == *language_) {
            return &table;
        }
        database.unreadLanguages.insert(language);
        return nullptr;
    }

private:
    WordsWanted(bool every, std::optional<int> language) : every_(every), language_(language) {}

    bool every_;
    std::optional<int> language_;
};

template <typename Word>
void ReadForms(Element tables, const char* table, OrderedMap<int, Word> GrammarTables::*words, Database& database,
               WordsWanted& wanted) {
    ForEachRow(tables, table, [&](const Row& row) {
        const int index = row.Int(Word::kIndexKey);
        QString form = row.Name();
        PicLanguage* language = wanted.TableOf(row.Language(), database);
        const int symbol = row.Symbol();
        if (language) {
            ((*language).*words)[symbol].forms[index] = std::move(form);
        }
    });
}

void ReadWords(Element tables, Database& database, WordsWanted wanted) {
    auto& languages = database.languages;
    ForEachRow(tables, "Languages", [&](const Row& row) { languages.Add(row.Int("id"), {}); });
    if (!languages.IsEmpty()) {
        // The first listed is the one that stands in for a language that the interface does not name.
        wanted.TableOf(languages.begin()->first, database);
    }
    ForEachRow(tables, "Names", [&](const Row& row) {
        const QString name = row.Name();
        PicLanguage* language = wanted.TableOf(row.Language(), database);
        const int symbol = row.Symbol();
        if (language) {
            language->Names.insert(symbol, name);
        }
    });
    ForEachRow(tables, "Synonyms", [&](const Row& row) {
        const QString synonym = row.Name();
        PicLanguage* language = wanted.TableOf(row.Language(), database);
        const int symbol = row.Symbol();
        if (language) {
            language->Synonyms[symbol].append(synonym);
        }
    });
    ReadForms(tables, "Conjugations", &GrammarTables::Verbs, database, wanted);
    ReadForms(tables, "Adjectives", &GrammarTables::Adjectives, database, wanted);
    ForEachRow(tables, "Nouns", [&](const Row& row) {
        const int id = IsNull(MemberOf(row.element, "languageID")) ? kLanguageOfBareNouns : row.Language();
        PicLanguage* language = wanted.TableOf(id, database);
        const int symbol = row.Symbol();
        const int nounClass = row.Int("pictogramIndex");
        if (language) {
            language->Nouns.Add(symbol, {nounClass});
        }
    });
    ForEachRow(tables, "Suggestions", [&](const Row& row) {
        if (const PictogramPtr symbol = database.pictograms.Value(row.Symbol())) {
            symbol->Suggestions.Add(row.Int("suggestion"), 1);
        }
    });
}

/// The tables of words, when the document has them all.
std::optional<Element> WordTables(std::optional<Element> document) {
    const auto tables = MemberOf(MemberOf(document, "Data"), "Data");
    const auto isTable = [&](const char* table) {
        const auto rows = MemberOf(tables, table);
        return rows && rows->is_array();
    };
    return std::ranges::all_of(kRequiredTables, isTable) ? tables : std::nullopt;
}

std::optional<Database> ReadTables(std::optional<Element> document, WordsWanted wanted) {
    const auto content = MemberOf(document, "Data");
    const auto tables = WordTables(document);
    if (!tables) {
        return std::nullopt;
    }

    Database database{.hash = TextOf(MemberOf(content, "Hash")).value_or(QString())};
    try {
        if (!ReadSymbols(MemberOf(tables, "Pictograms")->get_array().value_unsafe(), database)) {
            return std::nullopt;
        }
    } catch (const Json::exception& error) {
        Log::Info(QString("Wrong pictograms structure! %1").arg(error.what()));
        return std::nullopt;
    }
    ReadWords(*tables, database, wanted);
    return database;
}

}  // namespace

std::optional<Json> ReadJson(QByteArrayView bytes) {
    simdjson::dom::parser parser;
    const auto root = Parse(parser, bytes);
    return root ? std::optional(ToJson(*root)) : std::nullopt;
}

std::optional<Database> ParseDatabase(QByteArrayView document) {
    simdjson::dom::parser parser;
    return ReadTables(Parse(parser, document), WordsWanted::Every());
}

std::optional<Database> ParseDatabaseIn(QByteArrayView document, std::optional<int> language) {
    simdjson::dom::parser parser;
    return ReadTables(Parse(parser, document), WordsWanted::Of(language));
}

std::optional<PicLanguage> ParseDatabaseWords(QByteArrayView document, int language) {
    simdjson::dom::parser parser;
    const auto tables = WordTables(Parse(parser, document));
    if (!tables) {
        return std::nullopt;
    }
    Database words;
    ReadWords(*tables, words, WordsWanted::Of(language));
    return words.languages.Value(language);
}

std::optional<OrderedMap<int, PicLanguage>> ParseEveryLanguage(QByteArrayView document) {
    simdjson::dom::parser parser;
    const auto tables = WordTables(Parse(parser, document));
    if (!tables) {
        return std::nullopt;
    }
    Database words;
    ReadWords(*tables, words, WordsWanted::Every());
    return std::move(words.languages);
}

DatabaseReply ParseDatabaseReply(QByteArrayView reply) {
    simdjson::dom::parser parser;
    const auto document = Parse(parser, reply);
    DatabaseReply read{IntOf(MemberOf(document, "Code")), TextOf(MemberOf(document, "Message"))};
    if (read.code == ServerAnswer::kFound) {
        read.database = ReadTables(document, WordsWanted::Every());
    }
    return read;
}

}  // namespace ovra
