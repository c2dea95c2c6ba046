/*
 * Builds the catalogue JSON from the words and their pictures. CatalogueDocument gives both lists
 * to a Builder, which indexes them by id and returns one entry per language; a hash of the
 * finished text then goes in front. Within a language, a folder other than the top one yields a
 * table of its plain words and a board that also shows its subfolders, and the content of each is
 * JSON stored as a string. Child ids are looked up unchecked, so the words must already be linked
 * and verified, as ReadVocabulary does.
 */
#include "service/vocabulary/Catalogue.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>

#include <nlohmann/json.hpp>

namespace ovra::vocabulary {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kTable = 1;
constexpr int kBoard = 2;
constexpr int kRoot = 0;
/// The level whose pictures serve as the tiles' icons.
constexpr int kIconLevel = 150;
/// Below the board's own folder.
constexpr int kDeepestBoard = 1;

/// In the order of `kLanguages`.
const QStringList kTables{"Tablice komunikacyjne",     "Communication boards", "Kommunikationstafeln",
                          "Tableaux de communication", "Комуникациски табли",  "Komunikační tabulky",
                          "Tabelas de comunicação",    "Комунікаційні таблиці"};
// Read with the same language index as kTables, so a new language needs a title in both, at the
// same position.
const QStringList kBoards{"Struktury wyrażeń", "Phrase boards", "Satztafeln",        "Tableaux de phrases",
                          "Табли со изрази",   "Tabule vět",    "Quadros de frases", "Дошки фраз"};

std::string Text(const QString& text) {
    return text.toStdString();
}

class Builder {
public:
    // Entry i of one list belongs to entry i of the other. Only addresses are kept, so both lists
    // must outlive the builder unchanged.
    Builder(const QList<Word>& words, const QList<Picture>& pictures) {
        for (qsizetype i = 0; i < words.size(); ++i) {
            words_.insert(words[i].id, &words[i]);
            pictures_.insert(words[i].id, &pictures[i]);
        }
    }

    Json Language(qsizetype language, const QList<Word>& words) const {
        Json tables = Json::array();
        Json boards = Json::array();
        for (const Word& folder : words) {
            if (folder.id == kRoot || folder.children.isEmpty()) {
                continue;
            }
            const QString name = folder.wordings[language].name;
            const std::string icon =
                Text("images/" + QString::number(kIconLevel) + '/' + pictures_[folder.id]->Name() + ".png");
            Json commands = Json::array();
            QStringList names;
            for (const int child : folder.children) {
                if (words_[child]->children.isEmpty()) {
                    names.append(words_[child]->wordings[language].name);
                    commands.push_back({{"pictogramID", child}, {"command", Text(names.back())}, {"audioPath", ""}});
                }
            }
            // A folder that holds nothing but folders has no commands and gets a board only.
            if (!commands.empty()) {
                tables.push_back({{"name", Text(name)},
                                  {"description", Text(names.join(", "))},
                                  {"type", kTable},
                                  {"icon", icon},
                                  {"fileName", "Tablica"},
                                  {"json", Json{{"name", Text(name)}, {"commands", std::move(commands)}}.dump()}});
            }
            // A flat list in which an entry's id is its position and Children holds positions. For
            // a folder with members 11, 12 and 15, where 12 holds 13 and 14, the symbols run 0,
            // 11, 12, 13, 14, 15; entry 0 has the Children 1, 2, 5, entry 2 has 3, 4, and Counter
            // is 6.
            Json references = Json::array();
            references.push_back(Reference(0, kRoot));
            QSet<int> path{folder.id};
            AddChildren(references, 0, folder, path, 0);
            QStringList all;
            for (const int child : folder.children) {
                all.append(words_[child]->wordings[language].name);
            }
            // Taken before the list is moved into the JSON below, after which its size is lost.
            const auto counter = static_cast<int>(references.size());
            boards.push_back({{"name", Text(name)},
                              {"description", Text(all.join(", "))},
                              {"type", kBoard},
                              {"icon", icon},
                              {"fileName", "Struktura"},
                              {"json", Json{{"References", std::move(references)},
                                            {"Counter", counter},
                                            {"Category", ""},
                                            {"AvatarID", folder.id},
                                            {"Name", Text(name)}}
                                           .dump()}});
        }
        return Json::array({{{"name", Text(kTables[language])}, {"resources", std::move(tables)}},
                            {{"name", Text(kBoards[language])}, {"resources", std::move(boards)}}});
    }

private:
    static Json Reference(int id, int symbol) {
        return {{"id", id},          {"pictogramID", symbol}, {"visible", true}, {"Children", Json::array()},
                {"renamed", ""},     {"fontColor", 0},        {"bgColor", 1},    {"isVariantsCat", false},
                {"extraString", ""}, {"actionType", 0}};
    }

    /// Folders within folders come along a few levels deep, and never into themselves.
    void AddChildren(Json& references, std::size_t parent, const Word& folder, QSet<int>& path, int depth) const {
        for (const int child : folder.children) {
            const std::size_t index = references.size();
            references.push_back(Reference(static_cast<int>(index), child));
            // The parent is found by position again each time, because push_back may move the
            // entries and leave a reference to one dangling.
            references[parent]["Children"].push_back(index);
            const Word& word = *words_[child];
            // With the limit at 1, a subfolder of the board's folder brings its members along,
            // while a folder one step further down is a symbol without Children.
            if (!word.children.isEmpty() && depth < kDeepestBoard && !path.contains(child)) {
                path.insert(child);
                AddChildren(references, index, word, path, depth + 1);
                path.remove(child);
            }
        }
    }

    QHash<int, const Word*> words_;
    QHash<int, const Picture*> pictures_;
};

}  // namespace

QByteArray CatalogueDocument(const QList<Word>& words, const QList<Picture>& pictures) {
    const Builder builder(words, pictures);
    Json languages;
    for (qsizetype i = 0; i < kLanguages.size(); ++i) {
        languages[Text(kLanguages[i])] = builder.Language(i, words);
    }
    const QByteArray data = QByteArray::fromStdString(languages.dump());
    // Joined by hand so that the hash covers exactly the bytes written after the "Languages" key,
    // without the closing brace.
    return R"({"Hash":")" + QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex() + R"(","Languages":)" +
           data + '}';
}

}  // namespace ovra::vocabulary
