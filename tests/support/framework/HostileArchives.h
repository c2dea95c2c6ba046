#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Archives that a hostile sender makes: they are small, and what they stand for is huge.
namespace ovra::test {

/// The bytes of an archive header with `count` keys (at most 256, as a reader takes) whose values all name one text,
/// which the bytes hold once.
[[nodiscard]] QByteArray SharedTextHeader(int count, const QString& text);

/// An archive with the header's bytes (none when empty) and one record of `size` zero bytes for each path, through the
/// gzip layer when `gzip`. Its size is the header's and a thousandth of the records'.
[[nodiscard]] QByteArray ZeroArchive(const QByteArray& header, const QList<std::pair<QString, qint64>>& records,
                                     bool gzip = true);

}  // namespace ovra::test
