#include "ui/controls/Translator.h"

#include "settings/TextTranslationModule.h"

namespace ovra {

QString Translator::Translate(const QString& source, const QString& /*language*/) const {
    return TextTranslationModule::GetWord(source);
}

QString Translator::TranslateCounted(const QString& source, const QStringList& values,
                                     const QString& /*language*/) const {
    return TextTranslationModule::GetCounted(source, values);
}

}  // namespace ovra
