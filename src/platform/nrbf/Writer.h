#pragma once

#include <QDataStream>
#include <QList>

#include "platform/Json.h"
#include "platform/nrbf/Records.h"

namespace ovra::nrbf {

struct MemberInfo {
    QString name;
    MemberType type;
    Primitive primitive = Primitive::None;
};

/// Writes the records of one message. The root object has the id 1; the caller numbers those it refers to from 3 on.
class Writer {
public:
    static constexpr qint32 kRoot = 1;

    Writer();

    /// The root object, whose member values must follow. A name that begins with "System." needs no library.
    void BeginRoot(const QString& typeName, const QList<MemberInfo>& members);
    void Reference(qint32 id) { out_ << Record::Reference << id; }
    void String(qint32 id, const QString& text);
    /// `values` is an array of texts, 32-bit integers, booleans and nulls.
    void Array(Record kind, qint32 id, const Json& values);

    template <typename Number>
    void Untyped(Number value) {
        out_ << value;
    }

    [[nodiscard]] QByteArray Finish();

private:
    void Text(const QString& text);

    QByteArray bytes_;
    QDataStream out_{&bytes_, QIODevice::WriteOnly};
    qint32 nextStringId_ = 10;
};

}  // namespace ovra::nrbf
