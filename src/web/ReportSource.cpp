/*
 * Puts the facts about device, user and app version into the text forms that reports and
 * statistics carry. Both functions only format what they are given and change no state.
 */
#include "web/ReportSource.h"

#include <QCoreApplication>
#include <QLocale>

namespace ovra {

QString ReportSource::DescribeDevice(std::optional<int> user) const {
    QString text;
    // Each entry ends with its separator, the last one too, as in "Model: X;  Name: Y;  ".
    const auto add = [&text](const QString& label, const QString& value) { text += label + ": " + value + ";  "; };
    add("Model", device.model);
    add("Name", device.name);
    add("Type", device.type);
    add("Identifier", device.identifier);
    add("Video memory", QString::number(device.graphicsMemoryMB));
    add("System", device.operatingSystem);
    // The service knows the label by this spelling.
    add("Proccesor", device.processor);
    add("RAM", QString::number(device.systemMemoryMB));
    if (user) {
        add("UserID", QString::number(*user));
    }
    add("Version", QCoreApplication::applicationVersion());
    return text;
}

QString FormatSeconds(Seconds time) {
    QLocale locale;
    // Without group separators 1234.5 reads "1234.500" or "1234,500", depending on the locale, and
    // never "1,234.500".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(time.count(), 'f', 3);
}

}  // namespace ovra
