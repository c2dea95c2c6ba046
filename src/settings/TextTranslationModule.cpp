#include "settings/TextTranslationModule.h"

#include <functional>
#include <future>
#include <mutex>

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

/// The pieces of `text` between the separators, empty ones left out if `skipEmpty`.
QList<QByteArrayView> Split(QByteArrayView text, char separator, bool skipEmpty) {
    QList<QByteArrayView> pieces;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(separator, start);
        if (end < 0) {
            end = text.size();
        }
        if (!skipEmpty || end > start) {
            pieces.append(text.sliced(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

/// Each row of the shipped tables in UTF-8, as written, its line breaks written out. The table is read as bytes, since
/// it is kept in UTF-8 too: a round through UTF-16 and back was more than a third of its reading, at every start.
void ForeachShippedRow(const std::function<void(QByteArrayView)>& take) {
    IO::ForeachFile(":/content/translations", [&](const QFileInfo& file) {
        QByteArray content = IO::BytesFromFile(file.filePath()).value_or(QByteArray());
        if (content.startsWith("\xEF\xBB\xBF")) {
            content.remove(0, 3);
        }
        QByteArray written;
        for (const QByteArrayView line : Split(content, '\n', true)) {
            if (line.startsWith('#')) {
                continue;
            }
            if (line.contains("\\n")) {
                written = line.toByteArray().replace("\\n", "\n");
                take(written);
            } else {
                take(line);
            }
        }
    });
}

}  // namespace

std::shared_future<TextTranslationModule::Rows>& TextTranslationModule::Shipped() {
    // The shipped rows never change while the app runs, so each scene takes the same table.
    static std::shared_future<Rows> rows;
    return rows;
}

void TextTranslationModule::ReadShippedInBackground() {
    static std::once_flag started;
    std::call_once(started,
                   [] { Shipped() = std::async(std::launch::async, &TextTranslationModule::ReadShipped).share(); });
}

TextTranslationModule::Rows TextTranslationModule::ReadShipped() {
    Rows rows;
    ForeachShippedRow([&rows](QByteArrayView row) { Add(rows, Split(row, '\t', false)); });
    return rows;
}

TextTranslationModule::TextTranslationModule() {
    ReadShippedInBackground();
    rows_ = Shipped().get();
}

TextTranslationModule::TextTranslationModule(const QList<QStringList>& rows) {
    for (const QStringList& row : rows) {
        QList<QByteArray> texts;
        texts.reserve(row.size());
        for (const QString& column : row) {
            texts.append(column.toUtf8());
        }
        Add(rows_, QList<QByteArrayView>(texts.cbegin(), texts.cend()));
    }
}

void TextTranslationModule::Add(Rows& rows, const QList<QByteArrayView>& columns) {
    const qsizetype languages = std::ssize(Row().ends);
    const QByteArray missing = columns.size() == languages - 1 ? '_' + columns.first().toByteArray() : QByteArray();
    if (columns.size() < languages && missing.isEmpty()) {
        Log::Info("ERR: " + QString::fromUtf8(columns.value(0)));
        return;
    }
    const QString word = QString::fromUtf8(columns.first()).toLower();
    if (rows.contains(word)) {
        return;
    }
    Row row;
    qsizetype size = 0;
    for (qsizetype column = 0; column < languages; ++column) {
        size += column < columns.size() ? columns[column].size() : missing.size();
    }
    row.texts.reserve(size);
    for (qsizetype column = 0; column < languages; ++column) {
        row.texts += column < columns.size() ? columns[column] : QByteArrayView(missing);
        row.ends[column] = static_cast<quint32>(row.texts.size());
    }
    rows.insert(word, row);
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
    ForeachShippedRow([&rows](QByteArrayView row) { rows.append(QString::fromUtf8(row).split(u'\t')); });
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
