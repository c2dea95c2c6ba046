/*
 * Holds the marks as a flat list that is searched from the front. Set is the only method here that
 * adds entries, and it looks for the partner first, so a partner has at most one mark. Read fills
 * the list through Set as well, and takes the form that ToJson writes.
 */
#include "web/messages/MessageMarks.h"

namespace ovra {
namespace {

std::optional<int> IdOf(const QString& text) {
    return IntFromText(text.toStdString());
}

}  // namespace

std::optional<QString> MessageMarks::Get(const QString& partner) const {
    for (const Mark& mark : marks_) {
        if (mark.partner == partner) {
            return mark.message;
        }
    }
    return std::nullopt;
}

void MessageMarks::Set(const QString& partner, const QString& message) {
    for (Mark& mark : marks_) {
        if (mark.partner == partner) {
            mark.message = message;
            return;
        }
    }
    marks_.append({partner, message});
}

void MessageMarks::Remove(const QString& partner) {
    marks_.removeIf([&](const Mark& mark) { return mark.partner == partner; });
}

int MessageMarks::Largest() const {
    int largest = 0;
    for (const Mark& mark : marks_) {
        // Set stores any text, so one that is no integer counts as 0 here: "12", "x" and "30" give
        // 30.
        largest = std::max(largest, IdOf(mark.message).value_or(0));
    }
    return largest;
}

Json MessageMarks::ToJson() const {
    Json array = Json::array();
    for (const Mark& mark : marks_) {
        array.push_back({{"client", mark.partner}, {"value", mark.message}});
    }
    return array;
}

bool MessageMarks::Read(const Json& array) {
    // Emptied before the check, so input that is no array leaves no marks rather than the old
    // ones.
    marks_.clear();
    if (!array.is_array()) {
        return false;
    }
    bool complete = true;
    for (const Json& element : array) {
        const Json& client = Member(element, "client");
        const Json& value = Member(element, "value");
        // A bare number is refused too: 12 in place of "12" leaves the entry out.
        const auto partner = client.is_string() ? AsText(client) : std::nullopt;
        const auto message = value.is_string() ? AsText(value) : std::nullopt;
        if (!partner || !message || !IdOf(*partner) || !IdOf(*message)) {
            complete = false;
            continue;
        }
        // A partner listed twice keeps its first place and takes its last value.
        Set(*partner, *message);
    }
    return complete;
}

}  // namespace ovra
