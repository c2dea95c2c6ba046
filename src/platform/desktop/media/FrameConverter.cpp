/*
 * Converts video frames on a worker thread, fed through a single slot that a newer frame
 * overwrites. The slot and the flag for a running loop are shared under one mutex.
 */
#include "platform/desktop/media/FrameConverter.h"

namespace ovra {

FrameConverter::FrameConverter() {
    worker_.moveToThread(&thread_);
    thread_.setObjectName("Clip frames");
    thread_.start();
}

FrameConverter::~FrameConverter() {
    thread_.quit();
    thread_.wait();
}

void FrameConverter::Convert(const QVideoFrame& frame) {
    const QMutexLocker lock(&mutex_);
    waiting_ = frame;
    if (!std::exchange(working_, true)) {
        QMetaObject::invokeMethod(&worker_, [this] { Work(); });
    }
}

void FrameConverter::Work() {
    for (;;) {
        QVideoFrame frame;
        {
            const QMutexLocker lock(&mutex_);
            if (!waiting_.isValid()) {
                // Cleared under the lock that found the slot empty: a frame stored just afterwards
                // sees false and queues a new run, so none is left lying.
                working_ = false;
                return;
            }
            frame = std::exchange(waiting_, {});
        }
        emit converted(frame.toImage());
    }
}

}  // namespace ovra
