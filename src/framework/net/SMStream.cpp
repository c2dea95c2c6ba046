/*
 * Fetches one file with a hand-written HTTP GET and streams the body into a ".temp" file, which
 * takes its final name only when complete. Receive runs whenever bytes arrive and lets ReadHeaders
 * work until the temporary file is open, which marks the headers as accepted. Success, failure and
 * cancelling all go through End, which acts once.
 */
#include "framework/net/SMStream.h"

#include <cstdio>

#include <QRegularExpression>

#include "framework/scene/CommonManager.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"

namespace ovra {
namespace {

constexpr quint16 kHttpPort = 80;
constexpr qsizetype kLongestHeaders = 64 * 1024;

}  // namespace

SMStream::SMStream(const QString& host, const QString& uri, const QString& savePath, Callback callback,
                   FloatMethod progress)
    : savePath_(savePath), callback_(std::move(callback)), progress_(std::move(progress)), file_(savePath + ".temp") {
    const QUrl server("http://" + host);
    // A line break in the host or uri would add lines of its own to the request. The refusal is
    // scheduled, because `ended` emitted inside the constructor would come before anyone could
    // connect to it.
    if (!HttpClient::IsLoopback(server) || (host + uri).contains(QRegularExpression("[\r\n]"))) {
        CommonManager::Schedule(this, [this] { End("The address is refused"); });
        return;
    }
    const QString request = QString("GET %1 HTTP/1.1\r\nHost: %2\r\nUser-Agent: undefined\r\nConnection: close\r\n\r\n")
                                .arg(QString(uri).replace(" ", "%20"), host);
    Log::Info(request);

    connect(&socket_, &QTcpSocket::readyRead, this, &SMStream::Receive);
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this] { End(socket_.errorString()); });
    socket_.connectToHost(server.host(), server.port(kHttpPort), QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
    socket_.write(request.toUtf8());
}

SMStream::~SMStream() {
    // Disconnected first, so that the socket closing during destruction cannot call into a
    // half-destroyed object. A file still open here is an unfinished one.
    socket_.disconnect(this);
    if (file_.isOpen()) {
        file_.remove();
    }
}

void SMStream::Cancel(bool doCallback) {
    if (!doCallback) {
        callback_ = {};
    }
    End("Cancelled");
}

void SMStream::Receive() {
    if (!file_.isOpen() && !ReadHeaders()) {
        return;
    }
    // Reads no further than the announced length. With a length of 0 nothing is read, the progress
    // division is skipped and the stream ends as a success.
    const QByteArray bytes = socket_.read(length_ - file_.pos());
    if (file_.write(bytes) != bytes.size() || !file_.flush()) {
        End(file_.errorString());
        return;
    }
    if (progress_ && length_ > 0) {
        progress_(static_cast<float>(file_.pos()) / static_cast<float>(length_));
    }
    if (file_.pos() == length_) {
        End({});
    }
}

bool SMStream::ReadHeaders() {
    // Headers are taken line by line, so that the first bytes of the body stay in the socket for
    // Receive.
    while (!headers_.endsWith("\r\n\r\n")) {
        if (headers_.size() + socket_.bytesAvailable() > kLongestHeaders && !socket_.canReadLine()) {
            End("The headers do not end");
        }
        if (over_ || !socket_.canReadLine()) {
            return false;
        }
        headers_ += socket_.readLine();
    }
    Log::Info(headers_);

    // Only a 200 answer with a Content-Length passes, since the length is what tells Receive that
    // the file is complete. Ten digits at most fit easily into qint64.
    static const QRegularExpression accepted(
        R"(\AHTTP/1\.\d 200.*\r\nContent-Length:\s(\d{1,10})\r\n)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto match = accepted.match(QString::fromLatin1(headers_));
    length_ = match.captured(1).toLongLong();
    if (!match.hasMatch() || !file_.open(QIODevice::WriteOnly)) {
        End(match.hasMatch() ? file_.errorString() : "The server did not send the file");
        return false;
    }
    return true;
}

void SMStream::End(const QString& error) {
    if (std::exchange(over_, true)) {
        return;
    }
    socket_.abort();
    file_.close();
    // Closed before the rename so that all bytes are in the file. Unlike QFile::rename,
    // std::rename replaces an existing file on POSIX systems.
    const bool saved =
        error.isEmpty() && std::rename(QFile::encodeName(file_.fileName()), QFile::encodeName(savePath_)) == 0;
    if (!saved) {
        Log::Info(error.isEmpty() ? "Cannot write " + savePath_ : error);
        file_.remove();
    }
    emit ended();
    if (callback_) {
        // The callback is emptied before it is called, so it cannot run a second time.
        std::exchange(callback_, {})(saved, saved ? savePath_ : QString());
    }
}

}  // namespace ovra
