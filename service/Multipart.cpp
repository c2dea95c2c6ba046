#include "service/Multipart.h"

#include <algorithm>

namespace ovra::service {
namespace {

constexpr qsizetype kLongestBoundary = 70;

bool IsBoundaryChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           QByteArrayView("'()+_,-./:=? ").contains(c);
}

/// Splits "a; b=c; d=\"e;f\"" at the semicolons that are not quoted.
QList<QByteArrayView> Parameters(QByteArrayView value) {
    QList<QByteArrayView> pieces;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '"' && (i == 0 || value[i - 1] != '\\')) {
            quoted = !quoted;
        } else if (value[i] == ';' && !quoted) {
            pieces.append(value.sliced(start, i - start).trimmed());
            start = i + 1;
        }
    }
    pieces.append(value.sliced(start).trimmed());
    return pieces;
}

/// The value of `name=` among the parameters, unquoted; none when it is absent.
std::optional<QByteArray> Parameter(const QList<QByteArrayView>& parameters, QByteArrayView name) {
    for (const QByteArrayView parameter : parameters.sliced(1)) {
        const qsizetype equals = parameter.indexOf('=');
        if (equals <= 0 || parameter.first(equals).trimmed().compare(name, Qt::CaseInsensitive) != 0) {
            continue;
        }
        QByteArrayView value = parameter.sliced(equals + 1).trimmed();
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            QByteArray unquoted;
            value = value.sliced(1, value.size() - 2);
            for (qsizetype i = 0; i < value.size(); ++i) {
                if (value[i] == '\\' && i + 1 < value.size()) {
                    ++i;
                }
                unquoted += value[i];
            }
            return unquoted;
        }
        return value.toByteArray();
    }
    return std::nullopt;
}

/// Reads one part's header fields; false when they do not make a form field.
bool ReadPartHead(QByteArrayView head, FormPart& part) {
    bool named = false;
    for (const QByteArray& line : head.toByteArray().split('\n')) {
        const QByteArrayView field = QByteArrayView(line).chopped(line.endsWith('\r') ? 1 : 0);
        if (field.isEmpty()) {
            continue;
        }
        const qsizetype colon = field.indexOf(':');
        if (colon <= 0) {
            return false;
        }
        const QByteArrayView name = field.first(colon).trimmed();
        const QByteArrayView value = field.sliced(colon + 1).trimmed();
        if (name.compare("Content-Disposition", Qt::CaseInsensitive) == 0) {
            const QList<QByteArrayView> parameters = Parameters(value);
            const std::optional<QByteArray> fieldName = Parameter(parameters, "name");
            if (parameters[0].compare("form-data", Qt::CaseInsensitive) != 0 || !fieldName || named) {
                return false;
            }
            named = true;
            part.name = QString::fromUtf8(*fieldName);
            if (const std::optional<QByteArray> file = Parameter(parameters, "filename")) {
                part.fileName = QString::fromUtf8(*file);
            }
        } else if (name.compare("Content-Type", Qt::CaseInsensitive) == 0) {
            part.contentType = value.toByteArray();
        }
    }
    return named;
}

}  // namespace

std::optional<QByteArray> FormBoundary(QByteArrayView contentType) {
    const QList<QByteArrayView> parameters = Parameters(contentType);
    if (parameters[0].compare("multipart/form-data", Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    const std::optional<QByteArray> boundary = Parameter(parameters, "boundary");
    if (!boundary || boundary->isEmpty() || boundary->size() > kLongestBoundary || boundary->endsWith(' ') ||
        !std::ranges::all_of(*boundary, IsBoundaryChar)) {
        return std::nullopt;
    }
    return boundary;
}

std::optional<QList<FormPart>> ParseMultipart(QByteArrayView body, QByteArrayView boundary) {
    const QByteArray delimiter = "--" + boundary.toByteArray();
    const QByteArray between = "\r\n" + delimiter;
    // What comes before the first delimiter is a preamble, and is passed over.
    qsizetype at = body.startsWith(delimiter) ? 0 : body.indexOf(between);
    if (at < 0) {
        return std::nullopt;
    }
    at += body.startsWith(delimiter) ? delimiter.size() : between.size();
    QList<FormPart> parts;
    for (;;) {
        if (body.sliced(at).startsWith("--")) {
            return parts;
        }
        // Padding after a delimiter is allowed, then its line ends.
        while (at < body.size() && (body[at] == ' ' || body[at] == '\t')) {
            ++at;
        }
        if (!body.sliced(at).startsWith("\r\n") || parts.size() == kMostParts) {
            return std::nullopt;
        }
        at += 2;
        const qsizetype headEnd = body.indexOf("\r\n\r\n", at - 2);
        if (headEnd < 0 || headEnd - at > kLargestPartHead) {
            return std::nullopt;
        }
        FormPart& part = parts.emplace_back();
        if (!ReadPartHead(body.sliced(at, std::max<qsizetype>(headEnd - at, 0)), part)) {
            return std::nullopt;
        }
        const qsizetype dataStart = headEnd + 4;
        const qsizetype dataEnd = body.indexOf(between, dataStart);
        if (dataEnd < 0) {
            return std::nullopt;
        }
        part.data = body.sliced(dataStart, dataEnd - dataStart).toByteArray();
        at = dataEnd + between.size();
    }
}

}  // namespace ovra::service
