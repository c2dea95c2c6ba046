#pragma once

#include <limits>
#include <stdexcept>
#include <variant>

#include <QHash>
#include <QStringList>

#include "platform/nrbf/Records.h"

namespace ovra::nrbf {

struct Malformed : std::runtime_error {
    Malformed() : std::runtime_error("Malformed NRBF data") {}
};

/// A message read into a flat table of objects. References are followed one at a time by whoever knows the shape, so
/// nothing recurses, and nothing is allocated for a length that the bytes only claim. Throws `Malformed`.
class Message {
    static constexpr qsizetype kAnyNumber = std::numeric_limits<qsizetype>::max();

public:
    struct Id {
        qint32 value;
    };
    using Value = std::variant<std::monostate, bool, qint64, Id>;

    struct Object {
        Record kind = Record::Null;
        /// A string's text, or a class's name.
        QString text;
        QStringList memberNames;
        QList<Value> values;

        [[nodiscard]] const Value& Member(const QString& name) const;
    };

    /// `mostItems` bounds the objects, member names and values together, for a shape that is known to hold few: each
    /// takes many times in memory the few bytes that it can take in the message.
    explicit Message(QByteArrayView bytes, qsizetype mostItems = kAnyNumber);

    [[nodiscard]] const Object& Root() const { return Follow(Id{root_}); }
    [[nodiscard]] const Object& Follow(const Value& reference) const;
    [[nodiscard]] const Object& Follow(const Value& reference, Record expected) const;

private:
    template <typename T>
    T Read();
    QString ReadText();
    Value ReadPrimitive(Primitive type);
    void Take(qsizetype items);
    Id ReadString();
    void ReadValues(QList<Value>& values, qsizetype room);
    void ReadClass(Record kind);
    void ReadArray(Record kind);

    QByteArrayView rest_;
    /// A run of nulls takes five bytes whatever its length, so all runs together are bounded by the message's bytes.
    qsizetype nullsLeft_;
    qsizetype itemsLeft_;
    qint32 root_ = 0;
    QHash<qint32, Object> objects_;
};

}  // namespace ovra::nrbf
