#pragma once

#include <optional>

#include <QByteArray>
#include <QStringList>

#include "platform/Json.h"

namespace ovra {

/// The header of a package archive: an ordered object of texts, 32-bit integers, booleans and nulls.
struct ArchiveHeader {
    Json parameters = Json::object();
};

/// The index of the download cache.
struct CacheIndex {
    qint64 currentSize = 0;
    /// Full paths, the least recently used first.
    QStringList files;
};

}  // namespace ovra

// The four shapes that the app keeps in the MS-NRBF binary format (see docs/formats.md). Decoding answers none for any
// other shape and for damaged or hostile bytes.
namespace ovra::nrbf {

[[nodiscard]] QByteArray Encode(const QString& text);
[[nodiscard]] QByteArray Encode(const QStringList& texts);
/// None when a parameter is of a kind that a header cannot hold.
[[nodiscard]] std::optional<QByteArray> Encode(const ArchiveHeader& header);
[[nodiscard]] QByteArray Encode(const CacheIndex& index);

template <typename Shape>
[[nodiscard]] std::optional<Shape> Decode(QByteArrayView bytes);

template <>
std::optional<QString> Decode(QByteArrayView bytes);
template <>
std::optional<QStringList> Decode(QByteArrayView bytes);
template <>
std::optional<ArchiveHeader> Decode(QByteArrayView bytes);
template <>
std::optional<CacheIndex> Decode(QByteArrayView bytes);

}  // namespace ovra::nrbf
