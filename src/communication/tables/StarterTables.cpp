/*
 * Builds the starter tables from fixed pairs of a symbol's id and a Polish phrase. Both public
 * functions go through Table, which looks each symbol up in Data, so the symbols must be there
 * before either is called. Standard then translates its phrases, while Set leaves them as they are
 * written.
 */
#include "communication/tables/StarterTables.h"

#include "data/Data.h"
#include "platform/SourceText.h"
#include "settings/TextTranslationModule.h"

namespace ovra::StarterTables {
namespace {

// The entries come by value, so they can be filtered in place and moved into the table. The rest
// keep their order, and a table whose symbols are all missing is still returned, with its name and
// no entries.
CommandView Table(const QString& name, QList<CommandPictogram> entries) {
    entries.removeIf([](const CommandPictogram& entry) { return !Data::GetPictogram(entry.pictogramID); });
    CommandView table;
    table.name = name;
    table.commands = std::move(entries);
    return table;
}

// Shared by Standard and by the first table of Set. The phrases also serve as the words that
// Standard hands to GetWord, so rewording one here changes what is looked up for the translation.
QList<CommandPictogram> EverydayPhrases() {
    return {{198, "dzień dobry"_pl},
            {259, "dziękuję"_pl},
            {1071, "ja"_pl},
            {1072, "ty"_pl},
            {191, "jestem głodny"_pl},
            {187, "lubię cię"_pl},
            {260, "zastanawiam się"_pl},
            {1074, "nie"_pl},
            {1073, "tak"_pl},
            {1131, "nie chcę"_pl},
            {192, "chce mi się pić"_pl},
            {206, "chcę się bawić"_pl},
            {231, "chcę biegać"_pl},
            {210, "chcę czytać"_pl},
            {194, "mam pytanie"_pl},
            {213, "jestem wesoły"_pl}};
}

}  // namespace

CommandView Standard() {
    CommandView table = Table("Standard", EverydayPhrases());
    // Works by reference on the filtered entries, so only phrases that stay in the table are
    // looked up. The table's name is not translated.
    for (CommandPictogram& entry : table.commands) {
        entry.command = TextTranslationModule::GetWord(entry.command);
    }
    return table;
}

QList<CommandView> Set() {
    return {
        Table("Zwroty", EverydayPhrases()),
        Table("Higiena", {{273, "chcę wziąć prysznic"},
                          {1054, "potrzebuję ręcznik"},
                          {967, "muszę do toalety"},
                          {982, "potrzebuję dezodorant"},
                          {265, "muszę umyć ręce"},
                          {646, "muszę umyć zęby"},
                          {974, "potrzebuję mydło"},
                          {978, "potrzebuję szampon"}}),
        Table("Zdrowie", {{46, "potrzebuję apteczki"},
                          {592, "boli mnie głowa"},
                          {645, "boli mnie ząb"},
                          {229, "jestem chory"},
                          {594, "mam kaszel"},
                          {595, "mam katar"},
                          {593, "krwawię z nosa"},
                          {610, "potrzebuję lekarstwa"},
                          {599, "mam mdłości"},
                          {640, "potrzebuję bandaż"}}),
        Table("Jedzenie", {{290, "chcę zjeść bułkę"},
                           {88, "chcę zjeść chleb"},
                           {303, "chcę zjeść słodycze"},
                           {85, "chcę zjeść kurczaka"},
                           {297, "chcę zjeść lody"}}),
        Table("Napoje", {{309, "chcę pić herbatę"}, {310, "chcę pić kawę"}, {314, "chcę pić kompot"}}),
        Table("Owoce", {{95, "chcę jeść arbuza"},
                        {103, "chcę jeść banana"},
                        {92, "chcę jeść gruszkę"},
                        {91, "chcę jeść jabłko"},
                        {711, "chcę jeść jajko"}}),
    };
}

}  // namespace ovra::StarterTables
