/*
 * Builds the small vocabulary that tests load, as a JSON document shaped like the service's
 * answer. `Document` starts with a root record and adds symbols from the top down; `AddSymbol`
 * writes the record and its names, and the helpers for nouns and verbs add rows for grammar in
 * both languages. Names and colours of pictures follow from the id alone, so a test can work out
 * what it should see.
 */
#include "support/data/SampleDatabase.h"

#include <QBuffer>

#include "data/symbols/Pictogram.h"

namespace ovra::test::sample {
namespace {

// Makes the table on its first row. The reference it returns holds only until another row is added
// to the same table, so callers fill it at once.
Json& AddRow(Json& document, const char* table, int id, int language) {
    Json& rows = document["Data"]["Data"][table];
    rows.push_back({{"pictogramID", std::to_string(id)}, {"languageID", std::to_string(language)}});
    return rows.back();
}

// Forms are split at single spaces and numbered from 1: "mały mała małe" gives three rows with the
// indices 1, 2 and 3.
void AddForms(Json& document, const char* table, const char* indexKey, int id, int language, const QString& forms) {
    int index = 0;
    for (const QString& form : forms.split(u' ')) {
        AddRow(document, table, id, language).update({{indexKey, std::to_string(++index)}, {"name", form}});
    }
}

void AddNoun(Json& document, int id, int parent, const QString& polish, const QString& english, int type,
             int nounClass) {
    AddSymbol(document, id, parent, polish, english, type);
    for (const int language : {kPolish, kEnglish}) {
        AddRow(document, "Nouns", id, language)["pictogramIndex"] = std::to_string(nounClass);
    }
}

void AddVerb(Json& document, int id, const QString& polish, const QString& polishForms, const QString& english) {
    AddSymbol(document, id, kActions, polish, english, Pictogram::VerbWord);
    // The place in the string decides the index, so both languages list nine forms in the same
    // order, repeating those that are alike. "want" gives want, want, wants three times, then want
    // four times.
    AddForms(document, "Conjugations", Verb::kIndexKey, id, kPolish, polishForms);
    AddForms(document, "Conjugations", Verb::kIndexKey, id, kEnglish,
             QString("%1 %1 %1s %1s %1s %1 %1 %1 %1").arg(english));
}

}  // namespace

Json Document(const QString& hash) {
    Json document{{"Code", 200}, {"Message", "OK"}, {"Data", {{"Hash", hash}}}};
    // The root record must be there from the start, as the first symbols look it up as their
    // parent.
    document["Data"]["Data"] = {{"Pictograms", Json::array({Pictogram().GetJson()})},
                                {"Languages", {{{"id", kPolish}}, {{"id", kEnglish}}}},
                                {"Suggestions", Json::array()}};

    AddNoun(document, kI, kRootSymbol, "ja", "I", Pictogram::PersonWord, 1);
    AddNoun(document, kYou, kRootSymbol, "ty", "you", Pictogram::PersonWord, 2);
    AddSymbol(document, kYes, kRootSymbol, "tak", "yes");
    AddSymbol(document, kNo, kRootSymbol, "nie", "no");
    AddSymbol(document, kPeople, kRootSymbol, "ludzie", "people", Pictogram::PersonWord, false);
    AddSymbol(document, kActions, kRootSymbol, "czynności", "actions", Pictogram::VerbWord, false);
    AddSymbol(document, kThings, kRootSymbol, "rzeczy", "things", Pictogram::NounWord, false);
    AddSymbol(document, kDescriptions, kRootSymbol, "opisy", "describing", Pictogram::AdjectiveWord, false);
    // Food hangs below things and so comes after it; water, juice and apple in turn need food.
    AddSymbol(document, kFood, kThings, "jedzenie", "food", Pictogram::NounWord, false);

    AddNoun(document, kShe, kPeople, "ona", "she", Pictogram::PersonWord, 4);
    AddNoun(document, kMum, kPeople, "mama", "mum", Pictogram::PersonWord, 4);
    AddVerb(document, kWant, "chcieć", "chcę chcesz chce chce chce chcemy chcecie chcą chcą", "want");
    AddVerb(document, kDrink, "pić", "piję pijesz pije pije pije pijemy pijecie piją piją", "drink");
    AddNoun(document, kWater, kFood, "woda", "water", Pictogram::NounWord, 4);
    AddNoun(document, kJuice, kFood, "sok", "juice", Pictogram::NounWord, 3);
    AddNoun(document, kApple, kFood, "jabłko", "apple", Pictogram::NounWord, 5);
    AddSymbol(document, kSmall, kDescriptions, "mały", "small", Pictogram::AdjectiveWord);
    AddForms(document, "Adjectives", Adjective::kIndexKey, kSmall, kPolish, "mały mała małe");

    AddRow(document, "Synonyms", kMum, kPolish)["name"] = "matka";
    AddRow(document, "Synonyms", kMum, kEnglish)["name"] = "mother";
    // Offers "chcieć" after "ja", in Polish only.
    AddRow(document, "Suggestions", kI, kPolish)["suggestion"] = std::to_string(kWant);
    return document;
}

// The parent must already be in the document: the search result is used without a check for a
// missing record.
void AddSymbol(Json& document, int id, int parent, const QString& polish, const QString& english, int type,
               bool hasPicture) {
    Pictogram symbol;
    symbol.id = id;
    symbol.name = polish;
    symbol.type = type;
    symbol.Parents = {parent};
    symbol.image = hasPicture ? PictureName(id) : QString();

    Json& records = document["Data"]["Data"]["Pictograms"];
    const auto catalog = std::ranges::find_if(records, [&](const Json& record) { return record["id"] == parent; });
    (*catalog)["Children"].push_back(id);
    // Only after the parent has its new child, since adding a record may move the others and leave
    // `catalog` pointing nowhere.
    records.push_back(symbol.GetJson());
    AddRow(document, "Names", id, kPolish)["name"] = polish;
    AddRow(document, "Names", id, kEnglish)["name"] = english;
}

QString PictureName(int id) {
    // Pads to four digits: 7 becomes P0007.
    return QString("P%1").arg(id, 4, 10, QChar(u'0'));
}

QColor PictureColor(int id) {
    // The hue is the id times 47, wrapped at 360, so neighbouring ids differ clearly: 10 gives 110
    // and 11 gives 157. Without the absolute value a negative id would give a hue that Qt does not
    // accept.
    return QColor::fromHsv(std::abs(id) * 47 % 360, 200, 220).toRgb();
}

// PNG loses nothing, so each pixel read back has exactly the colour of `PictureColor`.
QByteArray Picture(int id, int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(PictureColor(id));
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

}  // namespace ovra::test::sample
