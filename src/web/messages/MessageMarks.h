#pragma once

#include <QList>
#include <QString>

#include "platform/Json.h"

namespace ovra {

/// Message ids by conversation partner, both as decimal texts, in the order the partners were first met. A small list:
/// a user has a handful of partners, and the file keeps this order.
class MessageMarks {
public:
    struct Mark {
        QString partner;
        QString message;

        friend bool operator==(const Mark&, const Mark&) = default;
    };

    [[nodiscard]] std::optional<QString> Get(const QString& partner) const;
    [[nodiscard]] bool Has(const QString& partner) const { return Get(partner).has_value(); }
    /// Replaces the partner's mark in its place, or appends one.
    void Set(const QString& partner, const QString& message);
    void Remove(const QString& partner);
    void Clear() { marks_.clear(); }

    [[nodiscard]] const QList<Mark>& All() const { return marks_; }
    [[nodiscard]] bool IsEmpty() const { return marks_.isEmpty(); }
    /// The largest message id of all partners; 0 when there is none.
    [[nodiscard]] int Largest() const;

    /// [{"client": partner, "value": message}, ...]
    [[nodiscard]] Json ToJson() const;
    /// Entries that are not a pair of decimal integer texts are left out; the answer says whether any was.
    bool Read(const Json& array);

private:
    QList<Mark> marks_;
};

}  // namespace ovra
