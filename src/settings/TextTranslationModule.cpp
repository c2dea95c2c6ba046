#include "settings/TextTranslationModule.h"

#include "framework/files/IO.h"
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

}  // namespace

TextTranslationModule::TextTranslationModule(const QList<QStringList>& rows) {
    for (QStringList row : rows) {
        if (row.size() == kLanguages.size() - 1) {
            row.append(u'_' + row.first());
        }
        if (row.size() < kLanguages.size()) {
            Log::Info("ERR: " + row.value(0));
        } else if (const QString word = row.first().toLower(); !rows_.contains(word)) {
            rows_.insert(word, row);
        }
    }
}

QString TextTranslationModule::GetWord(const QString& text) {
    const TextTranslationModule* self = Instance();
    return self && self->currentColumn_ ? self->Translate(text, *self->currentColumn_) : text;
}

QString TextTranslationModule::GetWordInLanguage(const QString& text, const QString& language) {
    return Instance()->Translate(text, ColumnOf(language));
}

bool TextTranslationModule::HasWord(const QString& text) {
    const TextTranslationModule& self = *Instance();
    const QString word = text.toLower();
    const auto translatesToIt = [&](const QStringList& row) { return row[*self.currentColumn_] == word; };
    return self.currentColumn_ &&
           (self.rows_.contains(word) || std::any_of(self.rows_.begin(), self.rows_.end(), translatesToIt));
}

void TextTranslationModule::ChangeLanguage(const QString& language) {
    Instance()->currentColumn_ = ColumnOf(language);
}

QList<QStringList> TextTranslationModule::ShippedRows() {
    QList<QStringList> rows;
    IO::ForeachFile(":/content/translations", [&](const QFileInfo& file) {
        for (QString line : IO::ReadFromFile(file.filePath()).value_or(QString()).split(u'\n', Qt::SkipEmptyParts)) {
            if (!line.startsWith(u'#')) {
                rows.append(line.replace("\\n", "\n").split(u'\t'));
            }
        }
    });
    return rows;
}

QString TextTranslationModule::Translate(const QString& text, qsizetype column) const {
    const auto row = rows_.constFind(text.toLower());
    return row == rows_.cend() ? text : FirstUpper(row->at(column));
}

QString ConvertToUTF8(QString text) {
    for (const QChar letter : QStringView(u"ĄĆĘŁŃÓŚŹŻąćęłńóśźż")) {
        text.replace(u'u' + QString::number(letter.unicode(), 16).rightJustified(4, u'0'), letter);
    }
    return text;
}

}  // namespace ovra
