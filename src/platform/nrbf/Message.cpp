/*
 * Reads the records of an NRBF message one after another into a table of objects keyed by id. The
 * constructor does all the reading, and `Follow` then resolves references in the finished table,
 * so an object may be named before its record comes. `rest_` is the unread part of the bytes, and
 * each read moves it on. Two budgets, for nulls and for items, are charged as records are read,
 * and a breach of any rule throws `Malformed`.
 */
#include "platform/nrbf/Message.h"

#include <QtEndian>

namespace ovra::nrbf {
namespace {

// Lets a short message hold a run of nulls too: 100 bytes allow 100 / 4 + 256 = 281 nulls.
constexpr qsizetype kSpareNulls = 256;
// Each null is a value in memory, many times the bytes that a run of them takes. A list's spare capacity is at most as
// long as its items, and each item takes five bytes or more, so a real message never comes near this share.
constexpr qsizetype kBytesPerNull = 4;

void Require(bool condition) {
    if (!condition) {
        throw Malformed();
    }
}

}  // namespace

template <typename T>
T Message::Read() {
    // An enum is read as one byte, without a check that the byte names one of its values. Callers
    // must refuse those they do not handle.
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(Read<quint8>());
    } else {
        Require(rest_.size() >= qsizetype{sizeof(T)});
        // `exchange` moves `rest_` past the value but returns the old view, whose first bytes are
        // then decoded.
        return qFromLittleEndian<T>(std::exchange(rest_, rest_.sliced(sizeof(T))).data());
    }
}

const Message::Value& Message::Object::Member(const QString& name) const {
    const qsizetype index = memberNames.indexOf(name);
    // The index found also fits `values`, as `ReadClass` stores exactly one value for each name.
    // Strings and arrays have no names and so throw here.
    Require(index >= 0);
    return values[index];
}

Message::Message(QByteArrayView bytes, qsizetype mostItems)
    : rest_(bytes), nullsLeft_(bytes.size() / kBytesPerNull + kSpareNulls), itemsLeft_(mostItems) {
    Require(Read<Record>() == Record::StreamHeader);
    // Only remembered here, since the root's record is still to come.
    root_ = Read<qint32>();
    Read<qint32>();  // The headers of a remote call.
    // The format's version, 1.0. `&&` keeps the two reads in order.
    Require(Read<qint32>() == 1 && Read<qint32>() == 0);

    // A message that stops before its end record throws from `Read`.
    for (auto kind = Read<Record>(); kind != Record::MessageEnd; kind = Read<Record>()) {
        if (kind == Record::Library) {
            Read<qint32>();
            ReadText();
        } else if (kind == Record::String) {
            ReadString();
        } else if (kind == Record::Class || kind == Record::SystemClass) {
            ReadClass(kind);
        } else {
            Require(kind == Record::ObjectArray || kind == Record::StringArray);
            ReadArray(kind);
        }
    }
}

// Throws for a null or a plain value as well as for an id that no record had. The object belongs
// to this message and must not be used after it.
const Message::Object& Message::Follow(const Value& reference) const {
    Require(std::holds_alternative<Id>(reference));
    const auto found = objects_.constFind(std::get<Id>(reference).value);
    Require(found != objects_.cend());
    return *found;
}

const Message::Object& Message::Follow(const Value& reference, Record expected) const {
    const Object& object = Follow(reference);
    Require(object.kind == expected);
    return object;
}

// The length comes in groups of seven bits, lowest first, and a set high bit says that another
// byte follows. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. A sixth byte is refused.
QString Message::ReadText() {
    constexpr int kLongestShift = 28;
    qsizetype length = 0;
    for (int shift = 0;; shift += 7) {
        Require(shift <= kLongestShift);
        const auto byte = Read<quint8>();
        length |= qsizetype{byte & 0x7F} << shift;
        if (byte < 0x80) {
            break;
        }
    }
    Require(length <= rest_.size());
    return QString::fromUtf8(std::exchange(rest_, rest_.sliced(length)).first(length));
}

Message::Value Message::ReadPrimitive(Primitive type) {
    if (type == Primitive::Boolean) {
        return Read<quint8>() != 0;
    }
    Require(type == Primitive::Int32 || type == Primitive::Int64);
    // Both widths become `qint64`, so readers of a value need not know which was written.
    return type == Primitive::Int32 ? qint64{Read<qint32>()} : Read<qint64>();
}

// Charged before the item is stored, so that memory stays within the budget.
void Message::Take(qsizetype items) {
    Require(items <= itemsLeft_);
    itemsLeft_ -= items;
}

Message::Id Message::ReadString() {
    Take(1);
    const auto id = Read<qint32>();
    objects_.insert(id, {.kind = Record::String, .text = ReadText()});
    return {id};
}

// Appends one value or a whole run of nulls, at most `room` of them. Objects and arrays written in
// place are refused and can only be referred to, which keeps the reading free of recursion.
void Message::ReadValues(QList<Value>& values, qsizetype room) {
    Take(1);
    const auto kind = Read<Record>();
    if (kind == Record::String) {
        values.append(ReadString());
    } else if (kind == Record::Reference) {
        values.append(Id{Read<qint32>()});
    } else if (kind == Record::TypedPrimitive) {
        values.append(ReadPrimitive(Read<Primitive>()));
    } else if (kind == Record::Null) {
        values.append(Value());
    } else {
        Require(kind == Record::FewNulls || kind == Record::ManyNulls);
        const qsizetype count = kind == Record::FewNulls ? Read<quint8>() : Read<qint32>();
        Require(count > 0 && count <= room && count <= nullsLeft_);
        nullsLeft_ -= count;
        // The run's first null was paid for on entry, so a run of ten takes nine more.
        Take(count - 1);
        // The added values are default ones, which stand for null.
        values.resize(values.size() + count);
    }
}

// The parts must be read in the order in which they are written: names, a type for each name, the
// details that some types carry, the library, and then the values.
void Message::ReadClass(Record kind) {
    Take(1);
    const auto id = Read<qint32>();
    Object object{.kind = kind, .text = ReadText()};
    for (auto left = Read<qint32>(); left > 0; --left) {
        Take(1);
        object.memberNames.append(ReadText());
    }
    QList<MemberType> types;
    while (types.size() < object.memberNames.size()) {
        types.append(Read<MemberType>());
    }
    QList<Primitive> primitives;
    for (const MemberType type : std::as_const(types)) {
        // Relies on the order of the enum: `PrimitiveArray` and whatever comes after it are
        // refused.
        Require(type < MemberType::PrimitiveArray);
        // Non-primitive members get an entry too, so that both lists share one index.
        primitives.append(type == MemberType::Primitive ? Read<Primitive>() : Primitive::None);
        if (type == MemberType::SystemClass || type == MemberType::Class) {
            ReadText();
        }
        if (type == MemberType::Class) {
            Read<qint32>();  // Its library.
        }
    }
    if (kind == Record::Class) {
        Read<qint32>();  // The library.
    }

    for (qsizetype i = 0; i < types.size(); ++i) {
        if (types[i] == MemberType::Primitive) {
            object.values.append(ReadPrimitive(primitives[i]));
        } else {
            // With room for one, a longer run of nulls cannot shift later values away from their
            // names.
            ReadValues(object.values, 1);
        }
    }
    objects_.insert(id, object);
}

void Message::ReadArray(Record kind) {
    Take(1);
    const auto id = Read<qint32>();
    const auto length = Read<qint32>();
    Require(length >= 0);
    Object array{.kind = kind};
    // Each turn adds at least one value or throws, so the loop ends. The list grows with what is
    // read, never ahead to the claimed length.
    while (array.values.size() < length) {
        ReadValues(array.values, length - array.values.size());
    }
    objects_.insert(id, array);
}

}  // namespace ovra::nrbf
