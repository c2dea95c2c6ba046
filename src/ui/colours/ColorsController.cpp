/*
 * Maps symbol types to categories, and categories to names and colours, in the set that the
 * "colorCode" setting picks. OnAppStart reads the setting and follows its changes; ChangeColorCode
 * stores the value and signals it. Type lookups go through GetMyTypeColorID, whose index fits both
 * CategoryNames and CategoryColors as long as the code has not changed in between. The palette is
 * separate and does not depend on the setting.
 */
#include "ui/colours/ColorsController.h"

#include <array>
#include <span>

#include "settings/Settings.h"

namespace ovra {
namespace {

constexpr int kSimpleCode = 0;
constexpr int kBorderlessCode = 2;

constexpr QRgb kYellow = 0xF5CB3B;
constexpr QRgb kGreen = 0x6DBF67;
constexpr QRgb kBlue = 0x6AAEE8;
constexpr QRgb kOrange = 0xF5A04C;
constexpr QRgb kPink = 0xF29BC1;
constexpr QRgb kPurple = 0xB594E0;
constexpr QRgb kBrown = 0xC49A72;
constexpr QRgb kRed = 0xEE7F76;
constexpr QRgb kTeal = 0x6CC8C0;
constexpr QRgb kSlate = 0x9AA8BC;
constexpr QRgb kGrey = 0xC9C4B8;

struct Category {
    const char* name;
    QRgb color;
};

// kSimpleOfType holds positions in this list, so moving or inserting a row means renumbering that
// table.
constexpr auto kSimple = std::to_array<Category>({{"people", kYellow},
                                                  {"verbs", kGreen},
                                                  {"descriptions", kBlue},
                                                  {"nouns", kOrange},
                                                  {"social", kPink},
                                                  {"miscellaneous", kGrey}});
constexpr auto kExtended = std::to_array<Category>({{"adjectives", kBlue},
                                                    {"verbs", kGreen},
                                                    {"pronouns", kYellow},
                                                    {"nouns", kOrange},
                                                    {"conjunctions", kTeal},
                                                    {"social", kPink},
                                                    {"questions", kPurple},
                                                    {"adverbs", kBrown},
                                                    {"informations", kRed},
                                                    {"determiners", kSlate},
                                                    {"miscellaneous", kGrey}});

/// The category of each symbol type. Unknown types go with type 0.
constexpr std::array kSimpleOfType{5, 3, 1, 2, 5, 5, 4, 5, 2, 5, 2, 0};
// Type 3 is descriptions in the simple set (2) and adjectives here (0). Both tables need the same
// length, since GetMyTypeColorID binds either one to a single reference.
constexpr std::array kExtendedOfType{10, 3, 1, 0, 2, 4, 5, 6, 7, 8, 9, 3};

constexpr auto kPalette = std::to_array<QRgb>({0x1B2333, 0xFFFFFF, 0xFFF0A8, 0xCDEBC5, 0xCFE4FA, 0xFFD9B0, 0xFBD3E5,
                                               0xE2D3F7, 0xB3261E, 0x1E6B3A, 0x1D4A94, 0xD9D3C5});

std::span<const Category> Categories(int colorCode) {
    // Any code but 0 gets the extended set, so code 2 shares it and only turns the borders off.
    return colorCode == kSimpleCode ? std::span<const Category>(kSimple) : kExtended;
}

}  // namespace

void ColorsController::OnAppStart() {
    Settings::AddChangedEventListener(
        this, [this] { ChangeColorCode(); }, "colorCode");
    // Takes the value already stored, without waiting for a change.
    ChangeColorCode();
}

void ColorsController::ChangeColorCode() {
    // Without the setting the previous code stays and nothing is emitted.
    if (const auto setting = Settings::Get<VariantsObj>("colorCode")) {
        colorCode_ = setting->current;
        emit colorCodeChanged();
    }
}

bool ColorsController::HasBorders() const {
    return colorCode_ != kBorderlessCode;
}

QStringList ColorsController::CategoryNames() const {
    QStringList names;
    for (const Category& category : Categories(colorCode_)) {
        names.append(category.name);
    }
    return names;
}

QList<QColor> ColorsController::CategoryColors() const {
    QList<QColor> colors;
    for (const Category& category : Categories(colorCode_)) {
        // QColor takes a QRgb as opaque whatever its top byte, so the constants can leave alpha
        // out.
        colors.append(category.color);
    }
    return colors;
}

int ColorsController::GetMyTypeColorID(int type) const {
    const auto& table = colorCode_ == kSimpleCode ? kSimpleOfType : kExtendedOfType;
    // 0, negative types and those from 12 up take the first entry, which is miscellaneous in both
    // sets.
    return type > 0 && type < std::ssize(table) ? table[static_cast<std::size_t>(type)] : table.front();
}

QColor ColorsController::GetMyColor(int type) const {
    return CategoryColors().at(GetMyTypeColorID(type));
}

QString ColorsController::GetMyTypeNamePlural(int type) const {
    return CategoryNames().at(GetMyTypeColorID(type));
}

QList<QColor> ColorsController::Palette() {
    return {kPalette.begin(), kPalette.end()};
}

QColor ColorsController::GetReferenceColorByID(int id) {
    // value() checks both ends of the list, so -1 and 12 both give the fallback.
    return Palette().value(id, Qt::white);
}

}  // namespace ovra
