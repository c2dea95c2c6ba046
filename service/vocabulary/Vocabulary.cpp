/*
 * Reads the tab-separated tables of words, folders and suggestions into one linked list of words.
 * ReadTable turns lines into rows of named cells, ReadWording parses a word in one language, and
 * Reader collects the words and resolves the keys by which the other tables refer to them. Words
 * must all be added before anything is linked, and the folders can be checked only after linking.
 * The first problem found ends the reading with a SourceError that names its place.
 */
#include "service/vocabulary/Vocabulary.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

namespace ovra::vocabulary {
namespace {

const QHash<QString, int> kTypes{{"other", 0},    {"noun", 1},        {"verb", 2},        {"adjective", 3},
                                 {"pronoun", 4},  {"conjunction", 5}, {"preposition", 5}, {"social", 6},
                                 {"question", 7}, {"adverb", 8},      {"information", 9}, {"determiner", 10},
                                 {"person", 11}};
// Short names for noun classes; no brackets at all count as class 5. Other classes are written as
// numbers.
const QHash<QString, int> kGenders{{"m", 3}, {"f", 4}, {"n", 5}, {"", 5}, {"pl", 9}};
constexpr int kNounClasses = 9;
/// A verb form that is not said: the present of "бути".
constexpr QStringView kNoForm = u"-";

/// Which of the written forms each noun class takes, by the number of forms written.
const QHash<qsizetype, QList<int>> kFormOfClass{
    {0, {}}, {2, {0, 0, 1, 1, 1, 0, 0, 0, 0}}, {6, {0, 1, 2, 2, 2, 3, 4, 5, 5}}};

struct Row {
    QString place;
    QHash<QString, QString> cells;
};

// Empty parts are kept: they hold the columns of a table in line, and they let ReadWording notice
// a missing form.
QStringList Split(const QString& text, QChar separator) {
    QStringList parts;
    for (const QString& part : text.split(separator)) {
        parts.append(part.trimmed());
    }
    return parts;
}

QList<Row> ReadTable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw SourceError(path, "cannot be read");
    }
    QStringList columns;
    QList<Row> rows;
    // Skipped lines count too, so that the place in an error matches the line in an editor.
    for (int number = 1; !file.atEnd(); ++number) {
        // A byte order mark would otherwise become part of the first column's name, and its cells
        // would not be found.
        const QString line = QString::fromUtf8(file.readLine()).remove(QChar::ByteOrderMark);
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const QStringList cells = Split(line, u'\t');
        // The first line that is neither blank nor a comment names the columns. Rows may be
        // shorter; their missing cells become empty.
        if (columns.isEmpty()) {
            columns = cells;
            continue;
        }
        Row& row = rows.emplace_back(Row{path + u':' + QString::number(number), {}});
        for (qsizetype i = 0; i < columns.size(); ++i) {
            row.cells.insert(columns[i], cells.value(i));
        }
    }
    return rows;
}

// With the type noun, "dom [m] | budynek" gives the name "dom", class 3 and the synonym "budynek".
// A missing column reads as an empty cell, which fails as a missing name.
Wording ReadWording(const Row& row, const QString& language) {
    static const QRegularExpression form(R"(^([^\[\]]+?)\s*(?:\[([^\[\]]*)\])?$)");
    Wording wording{.synonyms = Split(row.cells[language], u'|')};
    const auto match = form.match(wording.synonyms.takeFirst());
    if (!match.hasMatch()) {
        throw SourceError(row.place, "the name in " + language + " is missing or malformed");
    }
    wording.name = match.captured(1);
    const QString grammar = match.captured(2);
    const QStringList forms = grammar.isEmpty() ? QStringList() : Split(grammar, u',');
    const QString type = row.cells["type"];

    // Types without a branch below accept no forms in brackets.
    bool fits = forms.isEmpty();
    if (type == "noun" || type == "person" || type == "pronoun") {
        // A number stands for itself, so "7" is class 7, while unknown text converts to 0 and is
        // refused.
        wording.nounClass = kGenders.value(grammar, grammar.toInt());
        fits = wording.nounClass >= 1 && wording.nounClass <= kNounClasses;
    } else if (type == "verb") {
        fits = kFormOfClass.contains(forms.size());
        // Spreads the written forms over the nine classes. Of two forms, classes 3 to 5 take the
        // second and the others the first; of six, classes 3 to 5 share the third. Any other
        // number of forms finds no list, and fits is already false.
        for (const int written : kFormOfClass.value(forms.size())) {
            wording.verbForms.append(forms[written] == kNoForm ? QString() : forms[written]);
        }
    } else if (type == "adjective" || type == "determiner") {
        // Without brackets the name serves as all three forms.
        wording.adjectiveForms = forms.isEmpty() ? QStringList(3, wording.name) : forms;
        fits = wording.adjectiveForms.size() == 3;
    }
    if (!fits || forms.contains(QString())) {
        throw SourceError(row.place, QString("[%1] in %2 does not fit the type %3").arg(grammar, language, type));
    }
    return wording;
}

class Reader {
public:
    void AddWord(const Row& row) {
        bool isNumber = false;
        Word word{row.place, row.cells["id"].toInt(&isNumber), kTypes.value(row.cells["type"], -1),
                  row.cells["picture"]};
        if (!isNumber || word.id < 0 || word.type < 0) {
            throw SourceError(row.place, "the id or the type is not valid");
        }
        if (byId_.contains(word.id) || byKey_.contains(row.cells["key"])) {
            throw SourceError(row.place, byId_.contains(word.id) ? "duplicate id" : "duplicate key");
        }
        for (const QString& language : kLanguages) {
            word.wordings.append(ReadWording(row, language));
        }
        // The size before appending is the position the word is about to get.
        byId_.insert(word.id, words.size());
        byKey_.insert(row.cells["key"], words.size());
        words.append(word);
    }

    /// Calls `link` for every pair of a word in one column and a word in the other.
    void Link(const Row& row, const QString& from, const QString& to, const std::function<void(Word&, Word&)>& link) {
        for (const QString& first : row.cells[from].split(u' ', Qt::SkipEmptyParts)) {
            for (const QString& second : row.cells[to].split(u' ', Qt::SkipEmptyParts)) {
                // Nothing is appended while linking, so both references into the list stay valid.
                // They may be the same word.
                link(Find(row, first), Find(row, second));
            }
        }
    }

    // Words caught in a cycle that the top folder does not lead to are reported as unreachable.
    void CheckFolders(const QString& place) const {
        if (!byId_.contains(0)) {
            throw SourceError(place, "there is no top folder with the id 0");
        }
        QSet<int> reached;
        Walk(0, {}, reached);
        for (const Word& word : words) {
            if (!reached.contains(word.id)) {
                throw SourceError(word.place, "no folder leads to this word");
            }
        }
    }

    QList<Word> words;

private:
    Word& Find(const Row& row, const QString& key) {
        return byKey_.contains(key) ? words[byKey_[key]] : throw SourceError(row.place, "there is no word " + key);
    }

    // The path is passed by value, so it holds only the folders above this one. A word may thus
    // lie in two folders, 0-1-3 and 0-2-3, while 0-1-2-1 is refused; that check is also what ends
    // the recursion in a cycle.
    void Walk(int id, QList<int> path, QSet<int>& reached) const {
        const Word& word = words[byId_[id]];
        if (path.contains(id)) {
            throw SourceError(word.place, "this folder lies inside itself (a cycle)");
        }
        path.append(id);
        reached.insert(id);
        for (const int child : word.children) {
            Walk(child, path, reached);
        }
    }

    // Positions instead of pointers, because the list may move its words as it grows.
    QHash<int, qsizetype> byId_;
    QHash<QString, qsizetype> byKey_;
};

// Keeps the order of first mention, which becomes the order of a folder's members, and ignores
// repeated rows.
void AddOnce(QList<int>& ids, int id) {
    if (!ids.contains(id)) {
        ids.append(id);
    }
}

}  // namespace

QList<Word> ReadVocabulary(const QString& folder) {
    Reader reader;
    for (const QFileInfo& table : QDir(folder + "/words").entryInfoList({"*.tsv"})) {
        for (const Row& row : ReadTable(table.filePath())) {
            reader.AddWord(row);
        }
    }
    for (const Row& row : ReadTable(folder + "/folders.tsv")) {
        // Both directions are recorded, so that parents and children agree.
        reader.Link(row, "folder", "members", [](Word& parent, Word& member) {
            AddOnce(parent.children, member.id);
            AddOnce(member.parents, parent.id);
        });
    }
    for (const Row& row : ReadTable(folder + "/suggestions.tsv")) {
        reader.Link(row, "after", "offer", [](Word& word, Word& offered) { AddOnce(word.suggestions, offered.id); });
    }
    reader.CheckFolders(folder);
    return reader.words;
}

}  // namespace ovra::vocabulary
