#include "access/keyboard/KeyboardLayouts.h"

namespace ovra {
namespace {

// Rows by language; the empty name stands for every other one. Keys are separated by blanks, and "z+ż,ź" is the key z
// with two additional keys. Some Macedonian letters only look Latin. Ukrainian keeps ґ and the apostrophe on its alt
// layout, and ґ on a long press of г as well.
using Rows = QHash<QString, QStringList>;

const Rows kSmall{
    {"Macedonian", {"љ њ е р т ѕ у и о п ш ѓ", "а с д ф г х ј к л ч ќ", "shift з џ ц в б н м remove"}},
    {"Polish", {"q w e+ę r t y u i o+ó p", "a+ą s+ś d f g h j k l+ł", "shift z+ż,ź x c+ć v b n+ń m remove"}},
    {"French", {"a z e r t y u i o p", "q s d f g h j k l m", "shift w x c v b n ' remove"}},
    {"Czech", {"q w e r t z u i o p", "a s d f g h j k l", "shift y x c v b n m remove"}},
    {"German", {"q w e r t z u i o p", "a s d f g h j k l", "shift y x c v b n m remove"}},
    {"Ukrainian", {"й ц у к е н г+ґ ш щ з х ї", "ф і в а п р о л д ж є", "shift я ч с м и т ь б ю remove"}},
    {"", {"q w e r t y u i o p", "a s d f g h j k l", "shift z x c v b n m remove"}},
};

const Rows kCapital{
    {"Macedonian", {"Љ Њ Е Р Т Ѕ У И О П Ш Ѓ", "А С Д Ф Г Х Ј К Л Ч Ќ", "shift З Џ Ц В Б Н М remove"}},
    {"Polish", {"Q W E+Ę R T Y U I O+Ó P", "A+Ą S+Ś D F G H J K L+Ł", "shift Z+Ż,Ź X C+Ć V B N+Ń M remove"}},
    {"French", {"A Z E R T Y U I O P", "Q S D F G H J K L M", "shift W X C V B N ' remove"}},
    {"Czech", {"Q W E R T Z U I O P", "A S D F G H J K L", "shift Y X C V B N M remove"}},
    {"German", {"Q W E R T Z U I O P", "A S D F G H J K L", "shift Y X C V B N M remove"}},
    {"Ukrainian", {"Й Ц У К Е Н Г+Ґ Ш Щ З Х Ї", "Ф І В А П Р О Л Д Ж Є", "shift Я Ч С М И Т Ь Б Ю remove"}},
    {"", {"Q W E R T Y U I O P", "A S D F G H J K L", "shift Z X C V B N M remove"}},
};

const Rows kAlternative{
    {"Polish", {"ę ó", "ą ś ł", "shift ż ź ć ń remove"}},
    {"German", {"ä ö", "shift ü ß remove"}},
    {"French", {"à æ è ê ù ü ï œ", "â ë é ÿ û î ô", "shift ç remove"}},
    {"Portuguese", {"é ê ú ü í ó ô õ", "à á â ã", "shift ç remove"}},
    {"Czech", {"é ě ř ť ž ú ů í ó", "á š ď", "shift ý č ň remove"}},
    {"Macedonian", {"Ђ ђ ж", "shift Ћ ћ remove"}},
    {"Ukrainian", {"ґ '", "shift remove"}},
    {"", {"remove"}},
};

const Rows kAlternativeCapital{
    {"Polish", {"Ę Ó", "Ą Ś Ł", "shift Ż Ź Ć Ń remove"}},
    {"German", {"Ä Ö", "shift Ü ß remove"}},
    {"French", {"À Æ È Ê Ù Ü Ï Œ", "Â Ë É Ÿ Û Î Ô", "shift Ç remove"}},
    {"Portuguese", {"É Ê Ú Ü Í Ó Ô Õ", "À Á Â Ã", "shift Ç remove"}},
    {"Czech", {"É Ě Ř Ť Ž Ú Ů Í Ó", "Á Š Ď", "shift Ý Č Ň remove"}},
    {"Macedonian", {"Ђ Ж", "shift Ћ remove"}},
    {"Ukrainian", {"Ґ '", "shift remove"}},
    {"", {"remove"}},
};

const Rows kNumeric{
    {"", {"1 2 3 4 5 6 7 8 9 0", "@ # $ _ & - + ( ) /", "* \" ' : ; ! ? remove"}},
};

constexpr double kSpaceAspect = 4;

const Rows& RowsOf(KeyboardLayout layout) {
    switch (layout) {
        case KeyboardLayout::Abc:
            return kSmall;
        case KeyboardLayout::AbcAlt:
            return kAlternative;
        case KeyboardLayout::AbcCap:
            return kCapital;
        case KeyboardLayout::AbcAltCap:
            return kAlternativeCapital;
        case KeyboardLayout::Numeric:
            break;
    }
    return kNumeric;
}

Key ParseKey(const QString& text) {
    const qsizetype plus = text.indexOf(u'+', 1);
    return plus < 0 ? Key{.content = text}
                    : Key{.content = text.first(plus), .additionalKeys = text.sliced(plus + 1).split(u',')};
}

}  // namespace

void BuildLayout(Keyboard& grid, KeyboardLayout layout, const QString& language) {
    const Rows& rows = RowsOf(layout);
    for (const QString& row : rows.value(language, rows.value(""))) {
        grid.NewLine();
        for (const QString& key : row.split(u' ')) {
            grid.NewKey(ParseKey(key));
        }
    }

    const bool isNumeric = layout == KeyboardLayout::Numeric;
    const bool isPlainEnglish =
        language == "English" && (layout == KeyboardLayout::Abc || layout == KeyboardLayout::AbcCap);
    grid.NewLine();
    grid.NewKey({isNumeric ? "ABC" : "?123"});
    if (!isNumeric && !isPlainEnglish) {
        grid.NewKey({"alt"});
    }
    grid.NewKey({","});
    grid.NewKey({" ", kSpaceAspect});
    grid.NewKey({"."});
    grid.NewKey({"enter"});
}

}  // namespace ovra
