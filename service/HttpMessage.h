#pragma once

#include <optional>

#include <QByteArray>

// The pieces of HTTP/1.1 that the web service speaks, in plain functions that need no socket.
namespace ovra::service {

/// A request that has arrived whole.
struct Request {
    QByteArray method;
    /// As sent, with no escape undone.
    QByteArray path;
    /// What follows "?" in the target, still escaped.
    QByteArray query;
    QByteArray contentType;
    QByteArray body;
    /// The body was longer than the server takes, and was not kept.
    bool bodyTooLarge = false;
};

struct Reply {
    int status = 200;
    /// None for an empty body.
    QByteArray contentType;
    QByteArray body;
};

/// What a request's head says.
struct Head {
    /// All but the body.
    Request request;
    std::optional<qint64> contentLength;
    /// The client waits for a word before it sends the body.
    bool expectsContinue = false;
    /// The status that turns the request down, or 0.
    int refusal = 0;
};

/// Reads the request line and the header fields, given without the empty line that ends them.
[[nodiscard]] Head ParseHead(QByteArrayView text);

/// The whole reply on the wire. It closes the connection, and a reply to HEAD leaves its body out.
[[nodiscard]] QByteArray FormatReply(const Reply& reply, bool withBody = true);

}  // namespace ovra::service
