#include "framework/text/Plurals.h"

#include <array>

#include <QRegularExpression>

#include "framework/text/TextFormat.h"

namespace ovra {
namespace {

struct PluralRule {
    QStringView language;
    qsizetype forms;
    qsizetype (*choose)(qint64 count);
};

/// One and many: English, German and European Portuguese.
qsizetype OneOther(qint64 count) {
    return count == 1 ? 0 : 1;
}

/// French counts 0 with 1.
qsizetype French(qint64 count) {
    return count == 0 || count == 1 ? 0 : 1;
}

/// 1, 21, 31 and so on, but not 11, take the singular; every other number the counted form ("два молива", "пет
/// секунди"), which for a count is the only other form.
qsizetype Macedonian(qint64 count) {
    return count % 10 == 1 && count % 100 != 11 ? 0 : 1;
}

/// 1; 2 to 4; all others.
qsizetype Czech(qint64 count) {
    return count == 1 ? 0 : count >= 2 && count <= 4 ? 1 : 2;
}

/// 2, 3, 4, 22, 23, 24 and so on, but not 12 to 14, are the second form.
bool Few(qint64 count) {
    const qint64 units = count % 10;
    const qint64 tens = count % 100;
    return units >= 2 && units <= 4 && (tens < 12 || tens > 14);
}

/// 1 alone; the few; all others ("21 plików").
qsizetype Polish(qint64 count) {
    return count == 1 ? 0 : Few(count) ? 1 : 2;
}

/// Like Polish, except that 21, 31 and so on take the singular ("21 секунду").
qsizetype Ukrainian(qint64 count) {
    return count % 10 == 1 && count % 100 != 11 ? 0 : Few(count) ? 1 : 2;
}

constexpr std::array kRules{
    PluralRule{u"Polish", 3, Polish},         PluralRule{u"English", 2, OneOther},
    PluralRule{u"German", 2, OneOther},       PluralRule{u"French", 2, French},
    PluralRule{u"Macedonian", 2, Macedonian}, PluralRule{u"Czech", 3, Czech},
    PluralRule{u"Portuguese", 2, OneOther},   PluralRule{u"Ukrainian", 3, Ukrainian},
};

const PluralRule& RuleOf(const QString& language) {
    for (const PluralRule& rule : kRules) {
        if (language.compare(rule.language, Qt::CaseInsensitive) == 0) {
            return rule;
        }
    }
    return kRules[1];
}

}  // namespace

qsizetype PluralFormCount(const QString& language) {
    return RuleOf(language).forms;
}

qsizetype PluralForm(const QString& language, qint64 count) {
    // In unsigned arithmetic, so that the lowest number turns positive too; the rules look at no more than the last
    // three digits, and whether there are more.
    const quint64 size = count < 0 ? 0 - static_cast<quint64>(count) : static_cast<quint64>(count);
    return RuleOf(language).choose(static_cast<qint64>(size < 1000 ? size : 1000 + size % 1000));
}

QString ChooseForms(const QString& pattern, const QStringList& values, const QString& language) {
    static const QRegularExpression block(R"(\{(\d):([^{}]*)\})");
    QString text;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : block.globalMatch(pattern)) {
        const QStringList forms = match.captured(2).split(u'|');
        bool number = false;
        const qint64 count = values.value(match.captured(1).toInt()).toLongLong(&number);
        const qsizetype form = number ? PluralForm(language, count) : PluralFormCount(language) - 1;
        text += pattern.sliced(done, match.capturedStart() - done) + forms.value(form, forms.last());
        done = match.capturedEnd();
    }
    return text + pattern.sliced(done);
}

QString FillCounted(const QString& pattern, const QStringList& values, const QString& language) {
    return Fill(ChooseForms(pattern, values, language), values);
}

}  // namespace ovra
