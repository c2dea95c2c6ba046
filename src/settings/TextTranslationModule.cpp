#include "settings/TextTranslationModule.h"

#include <functional>

#include "framework/files/IO.h"
#include "framework/text/Plurals.h"
#include "framework/text/TextFormat.h"
#include "platform/Log.h"

namespace ovra {
namespace {

qsizetype ColumnOf(const QString& language) {
    constexpr qsizetype kEnglish = 1;
    const QStringList& names = TextTranslationModule::kLanguages;
    const qsizetype column = names.indexOf(FirstUpper(language.toLower()));
    return column < 0 ? kEnglish : column;
}

/// Each row of the shipped tables, its line breaks written out, line by line, so that no copy of a whole table is made
/// on the way.
void ForeachShippedRow(const std::function<void(const QString&)>& take) {
    IO::ForeachFile(":/content/translations", [&](const QFileInfo& file) {
        const QString content = IO::ReadFromFile(file.filePath()).value_or(QString());
        for (const QStringView line : QStringView(content).split(u'\n', Qt::SkipEmptyParts)) {
            if (!line.startsWith(u'#')) {
                take(line.toString().replace("\\n", "\n"));
            }
        }
    });
}

}  // namespace

TextTranslationModule::TextTranslationModule() {
    ForeachShippedRow([this](const QString& row) { Add(QStringView(row).split(u'\t')); });
}

TextTranslationModule::TextTranslationModule(const QList<QStringList>& rows) {
    for (const QStringList& row : rows) {
        QList<QStringView> columns;
        columns.reserve(row.size());
        for (const QString& column : row) {
            columns.append(column);
        }
        Add(columns);
    }
}

void TextTranslationModule::Add(const QList<QStringView>& columns) {
    const qsizetype languages = std::ssize(Row().ends);
    const QString missing = columns.size() == languages - 1 ? u'_' + columns.first().toString() : QString();
    if (columns.size() < languages && missing.isEmpty()) {
        Log::Info("ERR: " + columns.value(0).toString());
        return;
    }
    const QString word = columns.first().toString().toLower();
    if (rows_.contains(word)) {
        return;
    }
    Row row;
    for (qsizetype column = 0; column < languages; ++column) {
        row.texts += (column < columns.size() ? columns[column] : QStringView(missing)).toUtf8();
        row.ends[column] = static_cast<quint32>(row.texts.size());
    }
    row.texts.squeeze();
    rows_.insert(word, row);
}

QByteArrayView TextTranslationModule::Row::Column(qsizetype column) const {
    const qsizetype start = column == 0 ? 0 : ends[column - 1];
    return QByteArrayView(texts).sliced(start, ends[column] - start);
}

QString TextTranslationModule::GetWord(const QString& text) {
    const TextTranslationModule* self = Instance();
    return self && self->currentColumn_ ? self->Translate(text, *self->currentColumn_) : text;
}

QString TextTranslationModule::GetWordInLanguage(const QString& text, const QString& language) {
    return Instance()->Translate(text, ColumnOf(language));
}

QString TextTranslationModule::GetCounted(const QString& text, const QStringList& values) {
    const TextTranslationModule* self = Instance();
    const auto row = self ? self->rows_.constFind(text.toLower()) : QHash<QString, Row>::const_iterator();
    // Until a language is chosen, and for a text that the table lacks, the text stays as the code wrote it, in Polish.
    if (!self || !self->currentColumn_ || row == self->rows_.cend()) {
        return FillCounted(text, values, kLanguages.first());
    }
    const QString pattern = QString::fromUtf8(row->Column(*self->currentColumn_));
    // A row that leaves out the last language shows the Polish text there, with its Polish forms.
    const bool polish = pattern == u'_' + QString::fromUtf8(row->Column(0));
    const QString& language = kLanguages[polish ? 0 : *self->currentColumn_];
    // Upper case goes to the first letter shown, also when a counted noun comes first.
    return Fill(FirstUpper(ChooseForms(pattern, values, language)), values);
}

bool TextTranslationModule::HasWord(const QString& text) {
    const TextTranslationModule& self = *Instance();
    const QString word = text.toLower();
    const QByteArray encoded = word.toUtf8();
    const auto translatesToIt = [&](const Row& row) { return row.Column(*self.currentColumn_) == encoded; };
    return self.currentColumn_ &&
           (self.rows_.contains(word) || std::any_of(self.rows_.begin(), self.rows_.end(), translatesToIt));
}

void TextTranslationModule::ChangeLanguage(const QString& language) {
    Instance()->currentColumn_ = ColumnOf(language);
}

QList<QStringList> TextTranslationModule::ShippedRows() {
    QList<QStringList> rows;
    ForeachShippedRow([&rows](const QString& row) { rows.append(row.split(u'\t')); });
    return rows;
}

QString TextTranslationModule::Translate(const QString& text, qsizetype column) const {
    const auto row = rows_.constFind(text.toLower());
    return row == rows_.cend() ? text : FirstUpper(QString::fromUtf8(row->Column(column)));
}

QString ConvertToUTF8(QString text) {
    for (const QChar letter : QStringView(u"ĄĆĘŁŃÓŚŹŻąćęłńóśźż")) {
        text.replace(u'u' + QString::number(letter.unicode(), 16).rightJustified(4, u'0'), letter);
    }
    return text;
}

}  // namespace ovra
