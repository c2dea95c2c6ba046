/*
 * Runs the whole vocabulary build: it reads the tables, draws the pictures, writes the two JSON
 * documents and clears out pictures no longer named. The words, their pictures and the results of
 * drawing share one index throughout. The order of steps matters: the database document records
 * the sizes of the picture files, so these must be on disk first, and old pictures go last, so
 * that a build that fails earlier leaves the ones the former documents name.
 */
#include "service/vocabulary/Document.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QSaveFile>
#include <QtConcurrentMap>

#include <nlohmann/json.hpp>

#include "service/vocabulary/Catalogue.h"

namespace ovra::vocabulary {
namespace {

using Json = nlohmann::ordered_json;

/// In black and white, what is darker than this stays.
constexpr double kThreshold = 0.4;

// The file sizes are in bytes and in the order of kLevels. QFileInfo reports 0 for a file that
// does not exist, so the pictures must be written before this runs. The name is the one in the
// first language, "pl".
Json SymbolRecord(const Word& word, const Picture& picture, const QString& images) {
    Json sizes;
    for (const int level : kLevels) {
        sizes.push_back(QFileInfo(picture.Path(images, level)).size());
    }
    return {{"id", word.id},
            {"name", word.wordings.first().name.toStdString()},
            {"description", ""},
            {"adnotations", ""},
            {"image", picture.Name().toStdString()},
            {"image_treshold", kThreshold},
            {"Parents", word.parents},
            {"Children", word.children},
            {"visible", true},
            {"type", word.type},
            {"imagesizes", sizes},
            {"oryginalID", word.id},
            {"author", ""},
            {"version", ""}};
}

void AddWording(Json& tables, int id, qsizetype language, const Wording& wording) {
    // The row is returned by reference, which holds only until the next row joins the same table.
    // Ids are strings here, while the Pictograms table has them as numbers.
    const auto addRow = [&](const char* table) -> Json& {
        return tables[table].emplace_back(
            Json{{"pictogramID", std::to_string(id)}, {"languageID", std::to_string(language)}});
    };
    // Forms are numbered from 1. A verb form that is not said arrives as an empty string and still
    // gets its row, so the numbers of the later ones do not shift.
    const auto addForms = [&](const char* table, const char* indexKey, const QStringList& forms) {
        for (qsizetype i = 0; i < forms.size(); ++i) {
            addRow(table).update({{indexKey, std::to_string(i + 1)}, {"name", forms[i].toStdString()}});
        }
    };
    addRow("Names")["name"] = wording.name.toStdString();
    for (const QString& synonym : wording.synonyms) {
        addRow("Synonyms")["name"] = synonym.toStdString();
    }
    addForms("Conjugations", "conjugation_index", wording.verbForms);
    addForms("Adjectives", "adjective_index", wording.adjectiveForms);
    if (wording.nounClass) {
        addRow("Nouns")["pictogramIndex"] = std::to_string(*wording.nounClass);
    }
}

QByteArray Document(const QList<Word>& words, const QList<Picture>& pictures, const QString& images) {
    // Creating the arrays up front fixes their order in the output, since ordered_json keeps the
    // order of insertion, and gives a table without rows as [] instead of leaving it out.
    Json tables;
    for (const char* table :
         {"Pictograms", "Languages", "Names", "Synonyms", "Conjugations", "Adjectives", "Nouns", "Suggestions"}) {
        tables[table] = Json::array();
    }
    for (qsizetype i = 0; i < kLanguages.size(); ++i) {
        tables["Languages"].push_back({{"id", i + 1}, {"code", kLanguages[i].toStdString()}});
    }
    for (qsizetype i = 0; i < words.size(); ++i) {
        const Word& word = words[i];
        tables["Pictograms"].push_back(SymbolRecord(word, pictures[i], images));
        // The wordings follow kLanguages, so position + 1 is the id given in the Languages table:
        // "en", at position 1, is language 2.
        for (qsizetype language = 0; language < word.wordings.size(); ++language) {
            AddWording(tables, word.id, language + 1, word.wordings[language]);
        }
        for (const int next : word.suggestions) {
            tables["Suggestions"].push_back(
                {{"pictogramID", std::to_string(word.id)}, {"suggestion", std::to_string(next)}});
        }
    }
    // The hash comes first: the service compares it without reading on.
    const QByteArray data = QByteArray::fromStdString(tables.dump());
    return R"({"Hash":")" + QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex() + R"(","Data":)" + data +
           '}';
}

// Compares bare file names at any depth, so one name keeps a picture at all its levels. An
// ordinary file of another name that was put there by hand is deleted too.
void RemoveOldPictures(const QList<Picture>& pictures, const QString& images) {
    QSet<QString> names;
    for (const Picture& picture : pictures) {
        names.insert(picture.Name() + ".png");
    }
    for (QDirIterator files(images, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        if (const QFileInfo file = files.nextFileInfo(); !names.contains(file.fileName())) {
            QFile::remove(file.filePath());
        }
    }
}

}  // namespace

void BuildVocabulary(const QString& sourceFolder, const QString& openmojiFolder, const QString& outputFolder) {
    const QList<Word> words = ReadVocabulary(sourceFolder);
    QList<Picture> pictures;
    for (const Word& word : words) {
        pictures.append(Picture(word, {sourceFolder + "/drawings", openmojiFolder}));
    }

    const QString images = outputFolder + "/images";
    for (const int level : kLevels) {
        QDir().mkpath(images + u'/' + QString::number(level));
    }
    // Names contain the word's id, which is unique, so no two threads write the same file. The
    // results keep the order of the input, which lets the index of a failure lead to its word.
    const QList<bool> written =
        QtConcurrent::blockingMapped(pictures, [&](const Picture& picture) { return picture.Write(images); });
    if (const qsizetype failed = written.indexOf(false); failed >= 0) {
        throw SourceError(words[failed].place, "the picture cannot be drawn or written");
    }

    // Both documents are complete before the first file is opened. QSaveFile replaces the old file
    // only on commit, so a failed write leaves that one as it was.
    for (const auto& [name, content] : {std::pair{"/database.json", Document(words, pictures, images)},
                                        {"/catalogue.json", CatalogueDocument(words, pictures)}}) {
        QSaveFile file(outputFolder + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) < 0 || !file.flush() || !file.commit()) {
            throw SourceError(file.fileName(), file.errorString());
        }
    }
    RemoveOldPictures(pictures, images);
}

}  // namespace ovra::vocabulary
