#pragma once

#include <QColor>

#include "platform/Json.h"

/// A small symbol database in Polish (language 1) and English (2):
///
///     ja, ty, tak, nie
///     ludzie:    ona, mama
///     czynności: chcieć, pić
///     rzeczy:    jedzenie: woda, sok, jabłko
///     opisy:     mały
///
/// Every word has a picture of one colour; the catalogs borrow theirs. After "ja" comes the suggestion "chcieć".
namespace ovra::test::sample {

enum Symbol {
    kThings = 2,
    kFood = 3,
    kPeople = 26,
    kActions = 41,
    kDescriptions = 64,
    kShe = 100,
    kMum = 101,
    kWant = 200,
    kDrink = 201,
    kWater = 300,
    kJuice = 301,
    kApple = 302,
    kSmall = 400,
    kI = 1071,
    kYou = 1072,
    kYes = 1073,
    kNo = 1074,
};

inline constexpr int kPolish = 1;
inline constexpr int kEnglish = 2;

/// The web service's whole reply.
[[nodiscard]] Json Document(const QString& hash = "first");
/// Adds a symbol at the end of its catalog.
void AddSymbol(Json& document, int id, int parent, const QString& polish, const QString& english, int type = 0,
               bool hasPicture = true);

[[nodiscard]] QString PictureName(int id);
[[nodiscard]] QColor PictureColor(int id);
/// A square PNG.
[[nodiscard]] QByteArray Picture(int id, int side);

}  // namespace ovra::test::sample
