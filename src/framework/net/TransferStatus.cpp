/*
 * Keeps the state behind two transfer displays and emits `changed` for whatever is bound to it.
 * The first hides itself when updates stop coming, by a frame countdown that Show restarts; the
 * second stays up until Stop.
 */
#include "framework/net/TransferStatus.h"

namespace ovra {
namespace {

constexpr int kFramesForLate = 20;

}  // namespace

void DownloadUploadStatus::SetImage(bool download) {
    if (std::exchange(downloading_, download) != download) {
        emit changed();
    }
}

void DownloadUploadStatus::ActualizeDownload(float progress) {
    SetImage(true);
    Actualize(progress);
}

void DownloadUploadStatus::Actualize(float progress) {
    // 0.456 gives "46 %". At zero or below the text is empty, but the indicator still shows.
    Show(progress > 0 ? QString("%1 %").arg(qRound(progress * 100)) : QString());
}

void DownloadUploadStatus::Actualize(int percent) {
    Show(percent > 0 ? QString("%1 %").arg(percent) : QString());
}

void DownloadUploadStatus::Show(const QString& text) {
    framesLeft_ = kFramesForLate;
    // The countdown is registered only while hidden, so one runs at a time; it ends itself on the
    // 20th frame without an update.
    if (!shown_) {
        FrameLoop::Instance()->EachFrame(this, [this] {
            shown_ = --framesLeft_ > 0;
            if (!shown_) {
                emit changed();
            }
            return shown_;
        });
    }
    if (!shown_ || statusText_ != text) {
        shown_ = true;
        statusText_ = text;
        emit changed();
    }
}

void SynchLoaderCtrl::Log(const QString& message, int count, int all) {
    SynchLoaderCtrl& self = *Instance();
    self.shown_ = true;
    self.message_ = message;
    // Widened to 64 bits before multiplying, as a large count times 100 could overflow an int. The
    // division truncates: 2 of 3 gives "66%".
    self.percentage_ = QString("%1%").arg(all == 0 ? 0 : qint64{count} * 100 / all);
    if (count > 0 && all > 0) {
        self.fill_ = static_cast<double>(count) / all;
    }
    emit self.changed();
}

void SynchLoaderCtrl::Stop() {
    Instance()->shown_ = false;
    emit Instance()->changed();
}

}  // namespace ovra
