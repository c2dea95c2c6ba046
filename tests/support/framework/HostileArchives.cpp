#include "support/framework/HostileArchives.h"

#include <QBuffer>
#include <QtEndian>

#include "framework/archive/ArchiveStreams.h"
#include "platform/nrbf/Nrbf.h"

namespace ovra::test {
namespace {

// The ids that the writer gives the texts of a header: the keys' first, then the values'.
constexpr qint32 kFirstText = 10;

QByteArray Le(qint32 value) {
    QByteArray bytes(4, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

}  // namespace

QByteArray SharedTextHeader(int count, const QString& text) {
    Json parameters = Json::object();
    for (int i = 0; i < count; ++i) {
        parameters["k" + std::to_string(i)] = i == 0 ? text.toStdString() : std::string();
    }
    const QByteArray bytes = nrbf::Encode(ArchiveHeader{parameters}).value();
    // Each empty value becomes a reference to the first one. Only the values are searched: the class's member types
    // and library id read as the record of an empty text too, that of id 517.
    const qint32 shared = kFirstText + count;
    const qsizetype values = bytes.indexOf(QByteArray("\x06") + Le(shared));
    QByteArray tail = bytes.mid(values);
    for (int i = 1; i < count; ++i) {
        tail.replace(QByteArray("\x06") + Le(shared + i) + QByteArray(1, '\0'), QByteArray("\x09") + Le(shared));
    }
    return bytes.first(values) + tail;
}

QByteArray ZeroArchive(const QByteArray& header, const QList<std::pair<QString, qint64>>& records, bool gzip) {
    constexpr qint64 kChunk = qint64{1} << 20;
    const QByteArray zeros(kChunk, '\0');
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ArchiveOutput stream(buffer, gzip);
    stream.WriteLength(header.size());
    stream.Write(header);
    for (const auto& [path, size] : records) {
        stream.WriteLength(path.size());
        QByteArray units(path.size() * 2, Qt::Uninitialized);
        qToLittleEndian<char16_t>(path.utf16(), path.size(), units.data());
        stream.Write(units);
        stream.WriteLength(size);
        for (qint64 left = size; left > 0; left -= kChunk) {
            stream.Write(QByteArrayView(zeros).first(std::min(left, kChunk)));
        }
    }
    stream.Finish();
    return buffer.data();
}

}  // namespace ovra::test
