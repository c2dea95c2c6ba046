#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

// Reads the bodies of multipart/form-data uploads, within bounds, without a socket.
namespace ovra::service {

struct FormPart {
    QString name;
    /// Set for a file part, even when the client left the name empty.
    std::optional<QString> fileName;
    QByteArray contentType;
    QByteArray data;
};

/// At most this many parts, of which each head (its header fields together) has at most this many bytes.
constexpr qsizetype kMostParts = 256;
constexpr qsizetype kLargestPartHead = 2 * 1024;

/// The boundary of a "multipart/form-data" content type, or none when the type is another or the boundary is not one
/// that the standard allows (1 to 70 characters of its set).
[[nodiscard]] std::optional<QByteArray> FormBoundary(QByteArrayView contentType);

/// The parts in the order sent, or none for a body that is cut short or malformed.
[[nodiscard]] std::optional<QList<FormPart>> ParseMultipart(QByteArrayView body, QByteArrayView boundary);

}  // namespace ovra::service
