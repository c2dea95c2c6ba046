#pragma once

#include "data/views/DataReferenceTree.h"
#include "settings/TextTranslationModule.h"

namespace ovra {

/// What a category of books is called in the interface language.
[[nodiscard]] inline QString CategoryTitle(const QString& category) {
    const bool isDefault = category.compare(kDefaultViewCategory, Qt::CaseInsensitive) == 0;
    return TextTranslationModule::GetWord(isDefault ? "Widoki"_pl : category);
}

}  // namespace ovra
