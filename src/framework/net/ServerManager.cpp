/*
 * Posts forms to the web service and gets files through a cache, following each request by polling
 * it once a frame. Post and GetBytesFromServer start a request, file it under its collection and
 * hand Follow a step that watches for abort, completion and lack of progress, then answers the
 * callback. Collections hold weak pointers, so they never keep a request alive, yet
 * DisposeCollection can abort whatever is still running. Each poll of a moving request also feeds
 * the progress hooks through LogStatus.
 */
#include "framework/net/ServerManager.h"

#include "framework/pictures/Raster.h"
#include "framework/scene/CommonManager.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace ovra {
namespace {

// Calling an empty std::function throws, so optional callbacks go through here.
template <typename Callback, typename... Arguments>
void CallIfSet(const Callback& callback, Arguments&&... arguments) {
    if (callback) {
        callback(std::forward<Arguments>(arguments)...);
    }
}

/// Polls from the next frame on, so that no answer arrives inside the call that made the request.
void Follow(const QObject* owner, ReturnBoolMethod step) {
    // The first call only clears `first` and returns true without running `step`. After that,
    // polling goes on until `step` returns false.
    CommonManager::ScheduleWhile(
        owner, [step = std::move(step), first = true]() mutable { return std::exchange(first, false) || step(); });
}

}  // namespace

ServerManager::ServerManager(ServiceAccess service, const QString& cacheCatalog, qint64 cacheSize)
    : service_(std::move(service)), cache_(cacheCatalog, cacheSize) {}

RequestHandle ServerManager::SendForm(const QObject* owner, Form form, const QString& destination,
                                      ResponseMethod callback, const PostOptions& options) {
    return Instance()->Post(owner, PreparedForm(std::move(form)), destination, std::move(callback), options);
}

RequestHandle ServerManager::SendMultipartForm(const QObject* owner, MultipartForm form, const QString& destination,
                                               ResponseMethod callback, const PostOptions& options) {
    form.append({"apikey", Instance()->service_.apiKey.toUtf8()});
    return Instance()->Post(owner, form, destination, std::move(callback), options);
}

RequestHandle ServerManager::SendField(const QObject* owner, const QString& name, const QString& message,
                                       const QString& destination, ResponseMethod callback,
                                       const PostOptions& options) {
    return Instance()->Post(owner, PreparedForm() + Form{{name, message}}, destination, std::move(callback), options);
}

Form ServerManager::PreparedForm(Form form) {
    form.append({"apikey", Instance()->service_.apiKey});
    return form;
}

template <typename Fields>
RequestHandle ServerManager::Post(const QObject* owner, const Fields& form, const QString& url, ResponseMethod callback,
                                  PostOptions options) {
    // The flag is cleared once the address is joined, because a retry passes the request's full
    // address back in and would otherwise join it to the default source again.
    const RequestHandle request =
        http_.Post(std::exchange(options.useDefSource, false) ? JoinPath(defaultSource, url) : url, form);
    CollectWWW(options.collection, request);
    // Everything is captured by value: the polling outlives this call, and a retry needs the form,
    // the callback and the options again.
    Follow(owner, [=, this, idle = Seconds{}, moved = qint64{0}]() mutable {
        if (!request->IsDone()) {
            // Only a post that has stopped moving is given up: a big upload may take long as long as it goes on.
            const qint64 progress = request->BytesSent() + request->BytesReceived();
            // std::exchange returns the count of the previous frame, so any byte sent or received
            // since then resets the idle time.
            idle = std::exchange(moved, progress) != progress ? Seconds{} : idle + FrameLoop::Instance()->DeltaTime();
            if (idle <= kTimeout) {
                LogStatus(*request, options.downloadProgress, options.uploadProgress);
                return true;
            }
            Log::Info("timeout: " + request->Url());
            // There is no return here: the timed-out request goes on to the branches below in the
            // same frame.
            request->Fail("No progress for " + QString::number(kTimeout.count()) + " s");
        }
        if (request->IsAborted()) {
            CallIfSet(options.disposedCallback ? callback : nullptr, false, QString(kDisposed));
        } else if (request->Error().isEmpty()) {
            CallIfSet(callback, true, QString::fromUtf8(request->Bytes()));
        } else {
            Log::Warning("Sending error: " + request->Error() + " for address " + request->Url());
            // The count is lowered before the options are passed on, so the retries run out: with
            // retryTimes at 2 there are at most three posts. The callback hears only the last
            // failure. Each retry goes through CollectWWW again, so disposing of the collection
            // reaches it too.
            if (options.retryTimes-- > 0) {
                Post(owner, form, request->Url(), callback, options);
            } else {
                CallIfSet(callback, false, request->Error());
            }
        }
        return false;
    });
    return request;
}

RequestHandle ServerManager::GetBytesFromServer(const QObject* owner, const QString& source, BoolBytesMethod callback,
                                                const GetOptions& options) {
    ServerManager& self = *Instance();
    // The cache is asked before the network, so a cached address answers even when the server
    // cannot be reached. An unreachable address that is not cached answers false with empty bytes.
    const auto cached = self.cache_.Get(source);
    if (cached || !self.isReachable(source)) {
        CallIfSet(callback, cached.has_value(), cached.value_or(QByteArray()));
        return nullptr;
    }

    const RequestHandle request = self.http_.Get(source);
    self.CollectWWW(options.collection, request);
    Follow(owner, [=, &self, idle = Seconds{}, received = qint64{0}]() mutable {
        // Tested before completion, so that an aborted request neither fills the cache nor answers
        // like a finished one.
        if (request->IsAborted()) {
            Log::Info("Disposed!");
            CallIfSet(options.disposedCallback ? callback : nullptr, false, QByteArray());
            return false;
        }
        const bool moved = std::exchange(received, request->BytesReceived()) != request->BytesReceived();
        idle = moved ? Seconds{} : idle + FrameLoop::Instance()->DeltaTime();
        CallIfSet(options.progressLog, request->DownloadProgress());
        LogStatus(*request);

        if (request->IsDone()) {
            const bool success = request->Error().isEmpty();
            // Stored before the callback runs, so that a callback which refuses the bytes can call
            // Forget and remove the fresh entry.
            success ? self.cache_.Set(request->Bytes(), source) : Log::Info(request->Error() + u' ' + source);
            CallIfSet(callback, success, request->Bytes());
            return false;
        }
        if (idle > kTimeout) {
            Log::Info("timeout: " + source);
            // The abort is this step's own, so the callback is told directly, whatever
            // disposedCallback says. Returning false ends the polling before the abort branch
            // above could see it. Unlike a post, a get is not retried.
            request->Abort();
            CallIfSet(callback, false, QByteArray());
            return false;
        }
        return true;
    });
    return request;
}

RequestHandle ServerManager::GetTextureFromServer(const QObject* owner, const QString& source,
                                                  BoolTexture2DMethod callback, GetOptions options) {
    options.disposedCallback = false;
    const auto decode = [callback = std::move(callback)](bool success, const QByteArray& bytes) {
        const QImage image = success ? ReadPngOrJpeg(bytes).convertToFormat(QImage::Format_RGBA8888) : QImage();
        // Bytes that do not decode turn a successful download into a failure. An empty body still
        // counts as success but comes with a null image, so callers must check the image as well.
        CallIfSet(callback, success && (bytes.isEmpty() || !image.isNull()), image);
    };
    return GetBytesFromServer(owner, source, decode, options);
}

void ServerManager::Forget(const QString& source) {
    Instance()->cache_.Remove(source);
}

void ServerManager::DisposeCollection(const QString& collectionName) {
    // The list is taken out of the hash before anything is aborted, so the name starts afresh for
    // later requests. An unknown name gives an empty list, and requests that are already gone fail
    // to lock and are skipped.
    for (const auto& member : Instance()->collections_.take(collectionName)) {
        if (const RequestHandle request = member.lock()) {
            request->Abort();
        }
    }
}

SMStream* ServerManager::CreateNetworkStream(const QString& host, const QString& uri, const QString& savePath,
                                             SMStream::Callback callback, FloatMethod progress) {
    ServerManager& self = *Instance();
    // The stream's own hook is chosen now, so a later change of defaultProgSMStream does not
    // affect it. logDownload_ is read at each report, so SetStatusMethods does reach running
    // streams.
    const auto report = [&self, own = progress ? std::move(progress) : self.defaultProgSMStream](float fraction) {
        CallIfSet(own, fraction);
        CallIfSet(self.logDownload_, fraction);
    };
    auto* stream = new SMStream(host, uri, savePath, std::move(callback), report);
    stream->setParent(&self);
    // deleteLater, not delete, because `ended` is emitted from inside SMStream::End, which still
    // uses the stream afterwards.
    connect(stream, &SMStream::ended, stream, &QObject::deleteLater);
    return stream;
}

void ServerManager::SetStatusMethods(FloatMethod logDownload, FloatMethod logUpload) {
    Instance()->logDownload_ = std::move(logDownload);
    Instance()->logUpload_ = std::move(logUpload);
}

void ServerManager::LogStatus(const HttpRequest& request, const FloatMethod& myLogDownload,
                              const FloatMethod& myLogUpload) {
    // A request counts as uploading until its upload progress reaches 1, and as downloading from
    // then on. At 0.4 uploaded, only the upload hooks are called, with 0.4.
    const bool uploading = request.UploadProgress() < 1;
    const float progress = uploading ? request.UploadProgress() : request.DownloadProgress();
    // An exception from a hook is logged here instead of breaking off the poll that called it. If
    // the app-wide hook throws, the request's own hook is skipped for that call.
    try {
        CallIfSet(uploading ? Instance()->logUpload_ : Instance()->logDownload_, progress);
        CallIfSet(uploading ? myLogUpload : myLogDownload, progress);
    } catch (const std::exception& error) {
        Log::Info(error.what());
    }
}

void ServerManager::CollectWWW(const QString& collectionName, const RequestHandle& request) {
    if (!collectionName.isEmpty()) {
        auto& members = collections_[collectionName];
        // Expired entries are dropped at each addition, so a collection in long use does not fill
        // up with finished requests.
        members.removeIf([](const auto& member) { return member.expired(); });
        members.append(request);
    }
}

}  // namespace ovra
