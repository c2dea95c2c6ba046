#pragma once

#include <QString>

namespace ovra {

/// Marks a Polish interface text: `"Zamknąć aplikację?"_pl`. It does not translate; it lets a test prove that the
/// translation table has a row for every such text.
inline QString operator""_pl(const char* text, std::size_t size) {
    return QString::fromUtf8(text, static_cast<qsizetype>(size));
}

}  // namespace ovra
