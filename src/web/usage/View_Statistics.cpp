/*
 * Turns the recorded uses of symbols into one styled text, grouped by where the symbols were
 * chosen. Opening the screen first drops the uses of symbols that no longer exist, has the rest
 * saved if there were any such, and then builds the text. A change of language builds it again.
 */
#include "web/usage/View_Statistics.h"

#include "data/Data.h"
#include "framework/text/TextFormat.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"

namespace ovra {
namespace {

QString Heading(const QString& polish) {
    return "<b>" + TextTranslationModule::GetWord(polish).toHtmlEscaped() + "</b> ";
}

}  // namespace

QString UsageText(const SymbolUsage& usage, const SymbolNames& names) {
    const std::pair<int, QString> sections[] = {
        {PictogramStatistic::Sentence, "Wybierane do układania wyrażeń:"_pl},
        {PictogramStatistic::Tables, "Wybierane do tablic komunikacyjnych:"_pl},
        {PictogramStatistic::Games, "Wybierane do gier:"_pl},
    };
    QString text = Heading("Używane piktogramy."_pl);
    for (const auto& [source, title] : sections) {
        text += "<br><br>" + Heading(title);
        // The whole usage is walked once for each section, and a symbol appears in each section it
        // has uses in: two in sentences and one in games give it a line in both, with 2 and 1. A
        // section without uses keeps its heading.
        for (const auto& [id, uses] : usage) {
            const auto count = std::ranges::count(uses, source, &PictogramStatistic::source);
            const std::optional<QString> name = count > 0 ? names(id) : std::nullopt;
            if (name) {
                text += "<br> - " +
                        TextTranslationModule::GetCounted("{0} ({1} {1:raz|razy|razy}),"_pl,
                                                          {name->toHtmlEscaped(), QString::number(count)}) +
                        ' ';
            }
        }
    }
    return text;
}

View_Statistics::View_Statistics(SymbolUsage& usage, VoidMethod changed)
    : View({.qml = "Ovra/Web/usage/UsageScreen.qml", .title = "Statystyki użycia symboli"_pl, .icon = "statistics"}),
      usage_(usage),
      changed_(std::move(changed)) {
    Lang::AddListener(this, [this] {
        // A hidden screen can skip this, as Enable builds the text anyway.
        if (IsActive()) {
            Build();
        }
    });
}

void View_Statistics::Enable() {
    View::Enable();
    // The size tells whether anything was dropped, so opening the screen does not save when
    // nothing has changed.
    const qsizetype before = usage_.Size();
    usage_.RemoveIf([](const auto& entry) { return !Data::GetPictogram(entry.first); });
    if (usage_.Size() != before && changed_) {
        changed_();
    }
    Build();
}

void View_Statistics::Build() {
    mainText_ = UsageText(usage_, [](int id) -> std::optional<QString> {
        const PictogramPtr symbol = Data::GetPictogram(id);
        return symbol ? std::optional(symbol->GetName()) : std::nullopt;
    });
    emit mainTextChanged();
}

}  // namespace ovra
