/*
 * Serializes one MS-NRBF message front to back into a byte buffer. The constructor emits the
 * stream header, BeginRoot describes the root's type and members, the caller then appends the
 * member values and the records they refer to, and Finish ends the message. Nothing is patched
 * afterwards, so the order of calls is the order of the bytes.
 */
#include "platform/nrbf/Writer.h"

namespace ovra::nrbf {
namespace {

constexpr qint32 kLibraryId = 2;

}  // namespace

Writer::Writer() {
    constexpr qint32 kNoHeaders = -1;
    constexpr qint32 kMajorVersion = 1;
    constexpr qint32 kMinorVersion = 0;
    // Must precede the first write: QDataStream starts out big-endian.
    out_.setByteOrder(QDataStream::LittleEndian);
    out_ << Record::StreamHeader << kRoot << kNoHeaders << kMajorVersion << kMinorVersion;
}

void Writer::BeginRoot(const QString& typeName, const QList<MemberInfo>& members) {
    const bool isOurs = !typeName.startsWith("System.");
    if (isOurs) {
        out_ << Record::Library << kLibraryId;
        Text("Ovra");
    }
    out_ << (isOurs ? Record::Class : Record::SystemClass) << kRoot;
    Text(typeName);
    out_ << static_cast<qint32>(members.size());
    for (const MemberInfo& member : members) {
        Text(member.name);
    }
    for (const MemberInfo& member : members) {
        out_ << member.type;
    }
    // Only primitive members have an entry here, so a reader has to match the entries to the type
    // list above.
    for (const MemberInfo& member : members) {
        if (member.type == MemberType::Primitive) {
            out_ << member.primitive;
        }
    }
    if (isOurs) {
        out_ << kLibraryId;
    }
}

void Writer::String(qint32 id, const QString& text) {
    out_ << Record::String << id;
    Text(text);
}

void Writer::Array(Record kind, qint32 id, const Json& values) {
    out_ << kind << id << static_cast<qint32>(values.size());
    for (const Json& value : values) {
        if (value.is_string()) {
            // Texts take ids from 10 upwards, which leaves 3 to 9 for the caller's own objects.
            String(nextStringId_++, value.get<QString>());
        } else if (value.is_boolean()) {
            out_ << Record::TypedPrimitive << Primitive::Boolean << value.get<bool>();
        } else if (value.is_number()) {
            out_ << Record::TypedPrimitive << Primitive::Int32 << value.get<qint32>();
        } else {
            out_ << Record::Null;
        }
    }
}

QByteArray Writer::Finish() {
    out_ << Record::MessageEnd;
    return bytes_;
}

void Writer::Text(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The length comes seven bits at a time, lowest first.
    qsizetype length = utf8.size();
    // A length of 300 gives 0xAC, its low seven bits with the continuation bit, then 0x02; the
    // cast drops the higher bits.
    for (; length >= 0x80; length >>= 7) {
        out_ << static_cast<quint8>(length | 0x80);
    }
    out_ << static_cast<quint8>(length);
    // Raw, because streaming the QByteArray itself would put a 32-bit length in front.
    out_.writeRawData(utf8.constData(), static_cast<int>(utf8.size()));
}

}  // namespace ovra::nrbf
