#include "ui/controls/Translator.h"

#include "settings/TextTranslationModule.h"

namespace ovra {

QString Translator::Translate(const QString& source, const QString& /*language*/) const {
    return TextTranslationModule::GetWord(source);
}

}  // namespace ovra
