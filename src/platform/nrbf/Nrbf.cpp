/*
 * Turns texts, lists of texts, archive headers and cache indexes into NRBF messages and back. Each
 * `Encode` declares the root's members, writes their values in the same order, and then adds the
 * arrays that the root refers to. Each `Decode` goes through `ReadMessage`, which parses the bytes
 * into a `Message` and lets a small reader check the shape and copy the result out. Bytes that do
 * not fit give an empty optional, not an exception.
 */
#include "platform/nrbf/Nrbf.h"

#include "platform/nrbf/Message.h"
#include "platform/nrbf/Writer.h"

namespace ovra::nrbf {
namespace {

const QString kListType = "System.Collections.Generic.List`1[[System.String]]";
// Left open at the end, so that a list is also recognised when an assembly's name follows the item
// type.
const QString kListTypeStart = "System.Collections.Generic.List`1[[System.String";
const QString kHeaderType = "ArchiveHeader";
const QString kCacheIndexType = "Sefu.Cache+FileAccessList";

constexpr qsizetype kAnyItems = std::numeric_limits<qsizetype>::max();
// Ids that tie a root's references to the arrays written after it; within one message they must
// differ from each other and from the root's.
constexpr qint32 kFirstArray = 3;
constexpr qint32 kSecondArray = 4;
// A key and a text value take four items, two values and two strings, so 256 pairs take 1024 of
// the 16 * 256 + 256 = 4352 items that a header may hold.
constexpr qsizetype kMostParameters = 256;
// A text that the bytes hold once may be named by every key and value, and each of them is a copy. A real header
// repeats little of itself, so a header that would grow by more than this is taken for a hostile one.
constexpr qsizetype kMostGrowth = 4;
// A header's records are its keys and values, each with a few objects around it. Records that nothing names would
// take many times their bytes in memory, so a header may hold no more of them than this.
constexpr qsizetype kMostHeaderItems = 16 * kMostParameters + 256;

template <typename Reader>
std::optional<std::invoke_result_t<Reader, const Message&>> ReadMessage(QByteArrayView bytes, Reader reader,
                                                                        qsizetype mostItems = kAnyItems) {
    try {
        // The message lives only until the reader returns, so the reader must return copies and no
        // references into it. What the reader itself throws as `Malformed` is caught here too.
        return reader(Message(bytes, mostItems));
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

const Message::Object& RootOfType(const Message& message, const QString& typeName) {
    // A string is ruled out first, since its `text` is content and could happen to start with a
    // type's name. An array has no text and fails the comparison.
    if (message.Root().kind == Record::String || !message.Root().text.startsWith(typeName)) {
        throw Malformed();
    }
    return message.Root();
}

qint64 Number(const Message::Value& value) {
    if (!std::holds_alternative<qint64>(value)) {
        throw Malformed();
    }
    return std::get<qint64>(value);
}

// A null entry becomes a null string instead of being skipped, so that positions still match those
// of the array.
QStringList Texts(const Message& message, const Message::Value& array) {
    QStringList texts;
    for (const Message::Value& value : message.Follow(array, Record::StringArray).values) {
        texts.append(std::holds_alternative<std::monostate>(value) ? QString()
                                                                   : message.Follow(value, Record::String).text);
    }
    return texts;
}

// The reverse of what `Encode` allows in a header: text, boolean, whole number or null. A
// reference to anything but a string throws.
Json Parameter(const Message& message, const Message::Value& value) {
    if (std::holds_alternative<Message::Id>(value)) {
        return message.Follow(value, Record::String).text;
    }
    if (std::holds_alternative<bool>(value)) {
        return std::get<bool>(value);
    }
    return std::holds_alternative<qint64>(value) ? Json(Number(value)) : Json();
}

/// The characters that a value's copy would take.
qsizetype TextSize(const Message& message, const Message::Value& value) {
    return std::holds_alternative<Message::Id>(value) ? message.Follow(value, Record::String).text.size() : 0;
}

}  // namespace

QByteArray Encode(const QString& text) {
    Writer writer;
    writer.String(Writer::kRoot, text);
    return writer.Finish();
}

QByteArray Encode(const QStringList& texts) {
    Writer writer;
    writer.BeginRoot(kListType, {{"_items", MemberType::StringArray},
                                 {"_size", MemberType::Primitive, Primitive::Int32},
                                 {"_version", MemberType::Primitive, Primitive::Int32}});
    writer.Reference(kFirstArray);
    // The array is written without spare capacity, so the list's size is simply its length.
    writer.Untyped(static_cast<qint32>(texts.size()));
    writer.Untyped(qint32{0});
    writer.Array(Record::StringArray, kFirstArray, texts);
    return writer.Finish();
}

std::optional<QByteArray> Encode(const ArchiveHeader& header) {
    Json keys = Json::array();
    Json values = Json::array();
    for (const auto& [key, value] : header.parameters.items()) {
        // Lists, objects, fractions and numbers that `AsInt` does not take make the whole header
        // fail, before any byte is written.
        if (value.is_structured() || value.is_number_float() || (value.is_number() && !AsInt(value))) {
            return std::nullopt;
        }
        // Filled in step, as a key and its value are paired by index alone.
        keys.push_back(key);
        values.push_back(value);
    }
    Writer writer;
    writer.BeginRoot(kHeaderType, {{"keys", MemberType::StringArray}, {"values", MemberType::ObjectArray}});
    writer.Reference(kFirstArray);
    writer.Reference(kSecondArray);
    writer.Array(Record::StringArray, kFirstArray, keys);
    writer.Array(Record::ObjectArray, kSecondArray, values);
    return writer.Finish();
}

QByteArray Encode(const CacheIndex& index) {
    Writer writer;
    writer.BeginRoot(kCacheIndexType,
                     {{"currentSize", MemberType::Primitive, Primitive::Int64}, {"dct", MemberType::StringArray}});
    writer.Untyped(index.currentSize);
    writer.Reference(kFirstArray);
    writer.Array(Record::StringArray, kFirstArray, index.files);
    return writer.Finish();
}

template <>
std::optional<QString> Decode(QByteArrayView bytes) {
    return ReadMessage(bytes, [](const Message& message) {
        if (message.Root().kind != Record::String) {
            throw Malformed();
        }
        return message.Root().text;
    });
}

template <>
std::optional<QStringList> Decode(QByteArrayView bytes) {
    return ReadMessage(bytes, [](const Message& message) {
        const Message::Object& list = RootOfType(message, kListTypeStart);
        const QStringList items = Texts(message, list.Member("_items"));
        const qint64 size = Number(list.Member("_size"));
        // The array may be longer than the list: five texts in eight slots have a size of 5, and
        // the three spare slots are cut off below. A size beyond the array is refused.
        if (size < 0 || size > items.size()) {
            throw Malformed();
        }
        return items.first(size);
    });
}

template <>
std::optional<ArchiveHeader> Decode(QByteArrayView bytes) {
    return ReadMessage(
        bytes,
        [bytes](const Message& message) {
            const Message::Object& root = RootOfType(message, kHeaderType);
            const QStringList keys = Texts(message, root.Member("keys"));
            const auto& values = message.Follow(root.Member("values"), Record::ObjectArray).values;
            if (keys.size() != values.size() || keys.size() > kMostParameters) {
                throw Malformed();
            }
            // Counted before anything is copied.
            qsizetype decoded = 0;
            // Every use of a text counts, even when the bytes hold it once: 500 characters named
            // by ten values make 5000, over the 4 * 1000 that a message of 1000 bytes allows.
            for (qsizetype i = 0; i < keys.size(); ++i) {
                decoded += keys[i].size() + TextSize(message, values[i]);
            }
            if (decoded > kMostGrowth * bytes.size()) {
                throw Malformed();
            }
            ArchiveHeader header;
            for (qsizetype i = 0; i < keys.size(); ++i) {
                // When a key comes twice, the later value replaces the earlier one.
                header.parameters[keys[i].toStdString()] = Parameter(message, values[i]);
            }
            return header;
        },
        kMostHeaderItems);
}

template <>
std::optional<CacheIndex> Decode(QByteArrayView bytes) {
    return ReadMessage(bytes, [](const Message& message) {
        const Message::Object& root = RootOfType(message, kCacheIndexType);
        // Null entries in the array come out as null strings and are not dropped.
        return CacheIndex{Number(root.Member("currentSize")), Texts(message, root.Member("dct"))};
    });
}

}  // namespace ovra::nrbf
