#pragma once

#include <QtGlobal>

// The codes of the MS-NRBF format that the reader and the writer share.
namespace ovra::nrbf {

enum class Record : quint8 {
    StreamHeader = 0,
    SystemClass = 4,
    Class = 5,
    String = 6,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    ObjectArray = 16,
    StringArray = 17,
};

enum class MemberType : quint8 {
    Primitive = 0,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class Primitive : quint8 { None = 0, Boolean = 1, Int32 = 8, Int64 = 9 };

}  // namespace ovra::nrbf
