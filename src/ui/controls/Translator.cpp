#include "ui/controls/Translator.h"

#include <QTextDocumentFragment>

#include "settings/TextTranslationModule.h"

namespace ovra {

QString Translator::Translate(const QString& source, const QString& /*language*/) const {
    return TextTranslationModule::GetWord(source);
}

QString Translator::TranslateCounted(const QString& source, const QStringList& values,
                                     const QString& /*language*/) const {
    return TextTranslationModule::GetCounted(source, values);
}

QString Translator::Plain(const QString& text) {
    // Plain text is left as it is, so that a name such as "Ola <3" keeps its signs.
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

}  // namespace ovra
