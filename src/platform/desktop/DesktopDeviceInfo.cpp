/*
 * Gathers a description of this computer from Qt, the C library and files that the Linux kernel
 * offers. What cannot be read becomes an empty text, a zero or a more general value, so the caller
 * gets a result on unusual machines too.
 */
#include "platform/desktop/DesktopDeviceInfo.h"

#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QSysInfo>

#include <unistd.h>

namespace ovra {
namespace {

constexpr qint64 kMegabyte = 1024 * 1024;
// Written as 32 hexadecimal digits.
constexpr qsizetype kIdentifierBytes = 16;

// A missing or unreadable file gives an empty text.
QString ReadSystemFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// The machine's own id must not leave it, so the app derives one from it.
QString Identifier() {
    const QByteArray machine = QSysInfo::machineUniqueId();
    // Without a machine id the host name takes its place, and the identifier then changes when the
    // computer is renamed.
    const QByteArray key = machine.isEmpty() ? QSysInfo::machineHostName().toUtf8() : machine;
    return QMessageAuthenticationCode::hash("ovra", key, QCryptographicHash::Sha256).left(kIdentifierBytes).toHex();
}

QString Processor() {
    // The dot stops at the line's end, so this captures the name of the first processor listed.
    // Where there is no such line, the architecture is given instead.
    static const QRegularExpression modelName(R"(model name\s*: (.+))");
    const auto match = modelName.match(ReadSystemFile("/proc/cpuinfo"));
    return match.hasMatch() ? match.captured(1) : QSysInfo::currentCpuArchitecture();
}

}  // namespace

DeviceInfo ReadDesktopDeviceInfo() {
    // Without this file the text is empty and converts to 0. With it, 8589934592 bytes become 8192
    // MB.
    const qint64 graphicsMemory = ReadSystemFile("/sys/class/drm/card0/device/mem_info_vram_total").toLongLong();
    // Widened before multiplying, as the product can exceed a 32-bit long.
    const qint64 systemMemory = qint64{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE);
    return {.model = ReadSystemFile("/sys/class/dmi/id/product_name"),
            .name = QSysInfo::machineHostName(),
            .type = "Desktop",
            .identifier = Identifier(),
            .graphicsMemoryMB = static_cast<int>(graphicsMemory / kMegabyte),
            .operatingSystem = QSysInfo::prettyProductName(),
            .processor = Processor(),
            .systemMemoryMB = static_cast<int>(systemMemory / kMegabyte)};
}

}  // namespace ovra
