/*
 * Turns the bytes of a request's head into a Head, and a Reply into the bytes to send, with no
 * state kept between calls. ParseHead cuts the text at each CR LF and passes the first line to
 * ParseRequestLine and later ones to ParseField, which fill the same Head. The first refusal ends
 * the parsing, so a refused Head may be filled only in part. Limits on the body's length are left
 * to the caller.
 */
#include "service/HttpMessage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ovra::service {
namespace {

constexpr int kBadRequest = 400;
constexpr int kNotImplemented = 501;

/// Longer lengths would not fit in 64 bits, and are far beyond any limit anyway.
constexpr qsizetype kLongestLength = 18;

/// The methods that are turned down by their path rather than by their name, as they always have been.
constexpr std::array<QByteArrayView, 7> kKnownMethods{"GET", "HEAD", "POST", "PUT", "DELETE", "OPTIONS", "PATCH"};

bool IsTokenChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool IsToken(QByteArrayView text) {
    return !text.isEmpty() && std::ranges::all_of(text, IsTokenChar);
}

// Signs and spaces fail too, so "+5" and "-1" are no lengths.
bool IsDigits(QByteArrayView text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Visible ASCII only: no space, control character or raw byte above it.
bool IsTarget(QByteArrayView text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](char c) { return c > ' ' && c < '\x7f'; });
}

// An empty value passes. A control character other than a tab fails, so a lone CR cannot hide
// inside a field.
bool IsFieldValue(QByteArrayView text) {
    return std::ranges::all_of(text, [](char c) { return c == '\t' || (c >= ' ' && c != '\x7f'); });
}

bool IsNamed(QByteArrayView name, QByteArrayView expected) {
    return name.compare(expected, Qt::CaseInsensitive) == 0;
}

QByteArrayView Reason(int status) {
    static constexpr std::array<std::pair<int, const char*>, 13> kReasons{{
        {100, "Continue"},
        {200, "OK"},
        {400, "Bad Request"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {411, "Length Required"},
        {413, "Payload Too Large"},
        {414, "URI Too Long"},
        {431, "Request Header Fields Too Large"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {503, "Service Unavailable"},
        {507, "Insufficient Storage"},
    }};
    const auto known = std::ranges::find(kReasons, status, &std::pair<int, const char*>::first);
    // A status missing from the table still gets a phrase: 204 gives "OK", 409 gives "Error".
    return known != kReasons.end() ? known->second : status < 400 ? "OK" : "Error";
}

void ParseRequestLine(QByteArrayView line, Head& head) {
    const qsizetype first = line.indexOf(' ');
    const qsizetype second = line.indexOf(' ', first + 1);
    if (first < 0 || second < 0) {
        head.refusal = kBadRequest;
        return;
    }
    const QByteArrayView method = line.first(first);
    const QByteArrayView target = line.sliced(first + 1, second - first - 1);
    // A third space ends up in the version, which then equals neither accepted text; two spaces in
    // a row leave the target empty. Both are refused.
    const QByteArrayView version = line.sliced(second + 1);
    if (std::ranges::find(kKnownMethods, method) == kKnownMethods.end() || !IsTarget(target) ||
        (version != "HTTP/1.1" && version != "HTTP/1.0")) {
        head.refusal = kBadRequest;
        return;
    }
    // For "/a?b=1" the path is "/a" and the query "b=1". Only the first "?" divides them; later
    // ones stay in the query.
    const qsizetype question = target.indexOf('?');
    head.request.method = method.toByteArray();
    head.request.path = target.first(question < 0 ? target.size() : question).toByteArray();
    head.request.query = question < 0 ? QByteArray() : target.sliced(question + 1).toByteArray();
}

void ParseField(QByteArrayView line, Head& head) {
    const qsizetype colon = line.indexOf(':');
    // A space before the colon or at the start of the line is no part of a name.
    const QByteArrayView name = line.first(std::max<qsizetype>(colon, 0));
    // Without a colon the index is -1: the name is empty, which IsToken refuses, and the slice
    // from 0 stays within the line.
    const QByteArrayView value = line.sliced(colon + 1).trimmed();
    if (!IsToken(name) || !IsFieldValue(value)) {
        head.refusal = kBadRequest;
    } else if (IsNamed(name, "Content-Length")) {
        const bool isLength = IsDigits(value) && value.size() <= kLongestLength;
        const qint64 length = isLength ? value.toLongLong() : -1;
        // Two lengths that differ leave the body's end in doubt.
        if (!isLength || head.contentLength.value_or(length) != length) {
            head.refusal = kBadRequest;
        }
        head.contentLength = length;
    } else if (IsNamed(name, "Transfer-Encoding")) {
        // Whatever its value: a body's end is found by Content-Length alone, so a body in another
        // framing could not be delimited.
        head.refusal = kNotImplemented;
    } else if (IsNamed(name, "Content-Type")) {
        head.request.contentType = value.toByteArray();
    } else if (IsNamed(name, "Expect")) {
        head.expectsContinue = IsNamed(value, "100-continue");
    }
}

}  // namespace

Head ParseHead(QByteArrayView text) {
    Head head;
    qsizetype from = 0;
    // The last line has no CR LF, so its end is the text's size and the next start lies past it:
    // "GET / HTTP/1.1" has 14 bytes, and from becomes 16. An empty line within the text would
    // reach ParseField and be refused.
    for (bool first = true; from <= text.size() && head.refusal == 0; first = false) {
        qsizetype end = text.indexOf("\r\n", from);
        end = end < 0 ? text.size() : end;
        const QByteArrayView line = text.sliced(from, end - from);
        first ? ParseRequestLine(line, head) : ParseField(line, head);
        from = end + 2;
    }
    return head;
}

QByteArray FormatReply(const Reply& reply, bool withBody) {
    // The length is that of the body even when withBody is false, so a reply to HEAD announces
    // what GET would carry.
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + Reason(reply.status).toByteArray() +
                       "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    if (!reply.contentType.isEmpty()) {
        bytes += "Content-Type: " + reply.contentType + "\r\n";
    }
    bytes += "\r\n";
    if (withBody) {
        bytes += reply.body;
    }
    return bytes;
}

}  // namespace ovra::service
