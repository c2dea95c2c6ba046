/*
 * Shapes strings for display with free functions that share no state. Filling placeholders is also
 * the last step of FillCounted, after the plural forms are chosen.
 */
#include "framework/text/TextFormat.h"

#include <QLocale>
#include <QRegularExpression>

namespace ovra {

QString FirstUpper(const QString& text) {
    return text.isEmpty() ? text : text.front().toUpper() + text.sliced(1);
}

QString Cut(const QString& text, qsizetype maxLength) {
    return text.size() > maxLength ? text.first(maxLength) + "..." : text;
}

QString GetMemoryFormat(double bytes, QLocale locale) {
    constexpr double kKilo = 1024;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (bytes < kKilo) {
        return locale.toString(bytes, 'f', 0) + "B";
    }
    // MB is the largest unit: 1536 bytes print as 1.50KB, and 2048 megabytes stay 2048.00MB,
    // without a group separator.
    const double kilobytes = bytes / kKilo;
    return kilobytes < kKilo ? locale.toString(kilobytes, 'f', 2) + "KB"
                             : locale.toString(kilobytes / kKilo, 'f', 2) + "MB";
}

// Goes over the pattern once and never scans what it inserted, so a value that itself holds "{1}"
// stays as written. An index past the end of the values gives empty text.
QString Fill(const QString& pattern, const QStringList& values) {
    static const QRegularExpression placeholder(R"(\{(\d)\})");
    QString text;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
        text += pattern.sliced(done, match.capturedStart() - done) + values.value(match.captured(1).toInt());
        done = match.capturedEnd();
    }
    return text + pattern.sliced(done);
}

}  // namespace ovra
