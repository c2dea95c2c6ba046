#pragma once

#include <QLocale>
#include <QStringList>

// Shaping texts for display.
namespace ovra {

[[nodiscard]] QString FirstUpper(const QString& text);
/// The first `maxLength` characters and "...", when the text is longer.
[[nodiscard]] QString Cut(const QString& text, qsizetype maxLength);
/// "512B", "1.50KB" or "1.00MB", in the device's number format unless another is given.
[[nodiscard]] QString GetMemoryFormat(double bytes, QLocale locale = QLocale());
/// Puts the values in place of "{0}", "{1}" and so on. Translate the pattern first.
[[nodiscard]] QString Fill(const QString& pattern, const QStringList& values);

}  // namespace ovra
