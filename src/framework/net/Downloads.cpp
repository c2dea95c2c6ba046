/*
 * Fetches a batch of files with a bounded number of requests at a time and writes each body to
 * disk asynchronously. Run starts the first requests; CheckProgress, called once a frame, then
 * settles the transfers, starts more and reports. An item counts as finished only through Finish,
 * which a refused name, a failed transfer or a completed write reaches, and the batch is over when
 * counter_ equals the number of items. Clearing owner_ turns every later step into an early exit.
 */
#include "framework/net/Downloads.h"

#include "framework/files/IO.h"
#include "framework/net/ServerManager.h"
#include "framework/scene/Async.h"
#include "framework/scene/Notices.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace ovra {

Downloads::Downloads(const QObject* owner, HttpClient& http, QList<Download> items, QString source, QString destination,
                     BatchOptions options)
    : owner_(owner),
      http_(http),
      items_(std::move(items)),
      source_(std::move(source)),
      destination_(std::move(destination)),
      options_(std::move(options)) {}

void Downloads::Run() {
    if (owner_) {
        CompleteTheList();
        ReportProgress(0);
    }
}

bool Downloads::CheckProgress() {
    if (!owner_) {
        return true;
    }
    if (!ServerManager::Instance()->isReachable(source_)) {
        // Without retryMode an unreachable source ends the batch at once as failed. With it the
        // transfers are left as they are and the idle clock is held at zero, so that time offline
        // does not count towards the timeout.
        success_ = success_ && options_.retryMode;
        if (options_.retryMode) {
            NoConnectionInfo();
            idleTime_ = {};
        }
        return !options_.retryMode;
    }

    // One idle clock serves the whole batch: bytes on any transfer reset it, so a slow file does
    // not time out while others move. With no transfers it stays at zero, which keeps waiting for
    // disk writes out of it.
    const bool timedOut = idleTime_ > ServerManager::kTimeout;
    idleTime_ = transfers_.isEmpty() ? Seconds{} : idleTime_ + FrameLoop::Instance()->DeltaTime();
    float underway = 0;
    for (auto transfer = transfers_.begin(); transfer != transfers_.end();) {
        const HttpRequest& request = *transfer->request;
        ServerManager::LogStatus(request);
        if (std::exchange(transfer->received, request.BytesReceived()) != request.BytesReceived()) {
            idleTime_ = {};
        }
        // Read before Settle, which may replace the request that `request` refers to.
        underway += request.DownloadProgress();
        transfer = Settle(*transfer, timedOut) ? transfers_.erase(transfer) : std::next(transfer);
    }
    CompleteTheList();
    ReportProgress(underway);
    return counter_ == items_.size();
}

void Downloads::Callback() const {
    if (owner_ && options_.callback) {
        options_.callback(success_);
    }
}

void Downloads::Cancel() {
    owner_ = nullptr;
    for (const Transfer& transfer : std::as_const(transfers_)) {
        transfer.request->Abort();
    }
}

void Downloads::CompleteTheList() {
    // The window is measured from finished items, not from open requests, so a file still being
    // written holds its place. With counter_ at 30, items up to index 129 may have started.
    while (started_ < items_.size() && started_ < counter_ + kDownloadsAtOnce) {
        const Download& item = items_[started_++];
        const auto path = JoinInside(destination_, item.destination);
        const auto url = JoinInside(source_, item.source);
        if (path && url) {
            transfers_.append({*path, http_.Get(*url)});
            idleTime_ = {};
        } else {
            Log::Info("The name leads out of its folder: " + item.destination);
            Finish(false);
        }
    }
}

bool Downloads::Settle(Transfer& transfer, bool timedOut) {
    const HttpRequest& request = *transfer.request;
    if (request.IsDone() && request.Error().isEmpty()) {
        Store(transfer);
        return true;
    }
    if (!request.IsDone() && !timedOut) {
        return false;
    }
    Log::Info(request.IsDone() ? request.Error() + u' ' + request.Url() : "timeout: " + request.Url());
    // A file is asked for at most four times: once, then three retries. `timedOut` is a copy, so
    // resetting the clock here does not spare the other transfers of the same pass.
    if (options_.retryMode && transfer.retries < kMostRetries) {
        transfer = {.path = transfer.path, .request = http_.Get(request.Url()), .retries = transfer.retries + 1};
        idleTime_ = {};
        return false;
    }
    Finish(false);
    return true;
}

void Downloads::Store(const Transfer& transfer) {
    // Path and bytes are captured by value because the transfer is erased as soon as Settle
    // returns. An empty body writes no file.
    const auto write = [path = transfer.path, bytes = transfer.request->Bytes()] {
        return bytes.isEmpty() ? WriteResult() : WriteAtomically(path, bytes);
    };
    Async::OperationToDo(this, write, [this](const WriteResult& result) {
        // A full disk fails every file; the user is told once.
        if (!result && !std::exchange(writeFailureShown_, true)) {
            IO::Report(result);
        }
        Finish(static_cast<bool>(result));
    });
}

void Downloads::Finish(bool success) {
    success_ = success_ && success;
    ++counter_;
}

void Downloads::NoConnectionInfo() {
    // CheckProgress comes here every frame while offline; the flag keeps the notices from piling
    // up until the callback lowers it.
    if (!std::exchange(noConnInfDisplayed_, true)) {
        Notices::Instance()->Inform("Uwaga"_pl, "Brak połączenia z internetem."_pl,
                                    WhileAlive(this, [this] { noConnInfDisplayed_ = false; }));
    }
}

void Downloads::ReportProgress(float underway) const {
    if (owner_ && options_.progressLog) {
        const auto total = static_cast<int>(items_.size());
        // Three finished files of ten with 1.5 underway give 0.45.
        options_.progressLog((static_cast<float>(counter_) + underway) / static_cast<float>(total), counter_, total);
    }
}

}  // namespace ovra
