/*
 * Turns message records into what the bubbles of a conversation show, and runs the box for yes or
 * no. Initialize fills a unit and ends with `initialized`, on which every QML property of the unit
 * depends, so fields must be set before it. Content that cannot be read as symbols or as a table
 * leaves those parts empty instead of failing.
 */
#include "web/messages/chat/MessageUnits.h"

#include <QDateTime>
#include <QLocale>

#include "communication/board/View_OneElement.h"
#include "communication/tables/View_Communicate.h"
#include "data/Data.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/PopUpYesNo.h"

namespace ovra {
namespace {

constexpr auto kDateFormat = "yyyy-MM-dd HH:mm:ss";

QString Text(const Json& message, std::string_view key) {
    return AsText(Member(message, key)).value_or(QString());
}

}  // namespace

// In English "2024-03-05 14:07:09" becomes "March 05, 2024 14:07:09.", with the closing full stop.
QString MessageUnit::LongDate(const QString& date) {
    const QDateTime time = QDateTime::fromString(date, kDateFormat);
    if (!time.isValid()) {
        return date;
    }
    return QLocale(Lang::GetFromOldDictionary("langCode")).toString(time, "MMMM dd, yyyy HH:mm:ss") + ".";
}

void MessageUnit::Initialize(const Json& message, bool received) {
    received_ = received;
    date_ = LongDate(Text(message, "date"));
    // The content can carry a line break as two characters, a backslash and an "n"; they become a
    // real one.
    message_ = Text(message, "content").replace("\\n", "\n");
    emit initialized();
}

void MessageUnit_Pictogram::Initialize(const Json& message, bool received) {
    received_ = received;
    date_ = Text(message, "date");
    pictograms_.clear();
    // Text that is no JSON becomes a null value, which is no array, so the unit ends up with no
    // symbols.
    const Json ids = ParseJson(Text(message, "content").toUtf8()).value_or(Json());
    if (ids.is_array()) {
        for (const Json& element : ids) {
            // Elements that are no numbers, or name no known symbol, are skipped: [12, "a", 999]
            // leaves 12 when 999 is unknown.
            const std::optional<int> id = element.is_number() ? IntFromNumber(element.get<double>()) : std::nullopt;
            if (id && Data::GetPictogram(*id)) {
                pictograms_.append(*id);
            }
        }
    }
    emit initialized();
}

QVariantList MessageUnit_Pictogram::Pictograms() const {
    QVariantList symbols;
    for (const int id : pictograms_) {
        symbols.append(id);
    }
    return symbols;
}

void MessageUnit_Pictogram::OnClickMethod(int pictogramID) {
    if (const PictogramPtr symbol = Data::GetPictogram(pictogramID)) {
        View_OneElement::Enable(symbol);
    }
}

void MessageUnit_Table::Initialize(const Json& message, bool received) {
    received_ = received;
    date_ = LongDate(Text(message, "date"));
    isTable_ = false;
    command_ = {};
    const std::optional<Json> record = ParseJson(Text(message, "content").toUtf8());
    try {
        if (record) {
            // Building the view can throw. `isTable_` is set after it, so a throw leaves the flag
            // false and `command_` empty.
            command_ = CommandView(*record);
            isTable_ = true;
        }
    } catch (const Json::exception&) {
        // Not a table: the unit stays empty.
    }
    message_ = !isTable_ ? QString()
               : received
                   ? TextTranslationModule::GetWord("Użytkownik udostępnił Ci tablicę:"_pl) + " " + command_.name +
                         ". " + TextTranslationModule::GetWord("Kliknij, by dodać do swoich tablic."_pl)
                   : TextTranslationModule::GetWord("Udostępniasz tablicę:"_pl) + " " + command_.name;
    emit initialized();
}

QVariant MessageUnit_Table::ImageID() const {
    if (!isTable_ || command_.commands.isEmpty()) {
        return {};
    }
    return command_.commands.first().pictogramID;
}

void MessageUnit_Table::OnClick() {
    if (!received_ || !isTable_) {
        return;
    }
    // The question is answered later, when this unit may show another message or be gone, so the
    // popup holds its own copy of the table and not `this`.
    const CommandView table = command_;
    PopUpYesNo::Create(TextTranslationModule::GetWord("Dodać tablicę"_pl) + " " + table.name + "?", {}, [table] {
        if (View_Communicate* tables = View_Communicate::Instance()) {
            tables->AddView(table);
        }
    });
}

void MessageControl::Open(const QString& message, MyDelegate callback) {
    message_ = message;
    myCall_ = std::move(callback);
    open_ = true;
    emit openChanged();
}

void MessageControl::Close(bool accepted) {
    open_ = false;
    emit openChanged();
    // The box is closed before the callback runs, so the callback may open it again with a new
    // question. The local copy keeps the running callback alive when Open replaces `myCall_`.
    if (const MyDelegate callback = myCall_) {
        callback(accepted);
    }
}

}  // namespace ovra
