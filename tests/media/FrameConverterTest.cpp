/*
 * Feeds video frames to the converter and checks the pictures that come back through its signal.
 * GreyFrame builds the input, and Until runs the event loop so that pictures from the converting
 * thread can be delivered. Frames may be dropped on the way, but the newest one has to arrive as
 * the last picture.
 */
#include <cstring>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QThread>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include "platform/desktop/media/FrameConverter.h"

namespace ovra::test {
namespace {

/// A frame of one grey, as a decoder gives it: three planes of 4:2:0.
QVideoFrame GreyFrame(int luma) {
    QVideoFrame frame(QVideoFrameFormat(QSize(64, 48), QVideoFrameFormat::Format_YUV420P));
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    for (int plane = 0; plane < frame.planeCount(); ++plane) {
        // The first plane is brightness; the two colour planes get 128, the neutral middle, so the
        // picture has no tint. mappedBytes covers any padding at the ends of the rows.
        std::memset(frame.bits(plane), plane == 0 ? luma : 128, static_cast<std::size_t>(frame.mappedBytes(plane)));
    }
    frame.unmap();
    return frame;
}

/// Runs the event loop until `done`, for a few seconds at most.
bool Until(const std::function<bool()>& done) {
    const QDeadlineTimer limit(std::chrono::seconds(10));
    while (!done() && !limit.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Asked once more, so a condition met in the very last round still counts.
    return done();
}

TEST(FrameConverter, ConvertsAwayFromTheCallerAndTheNewestFrameIsTheLastPicture) {
    FrameConverter converter;
    QList<QThread*> threads;
    QList<QImage> images;
    QObject::connect(&converter, &FrameConverter::converted, &converter, [&](const QImage& image) {
        threads.append(QThread::currentThread());
        images.append(image);
    });
    std::optional<QThread*> convertingThread;
    // A direct connection runs in the thread that emits, which reveals where the conversion is
    // done. The connection above is automatic and is delivered in the converter's own thread
    // through the event loop.
    QObject::connect(
        &converter, &FrameConverter::converted, &converter,
        [&](const QImage& /*image*/) { convertingThread = QThread::currentThread(); }, Qt::DirectConnection);

    constexpr int kFrames = 40;
    for (int i = 1; i <= kFrames; ++i) {
        // 39 dark frames and then a bright one, without running the event loop in between. A grey
        // above 200 can therefore come from the last frame alone.
        converter.Convert(GreyFrame(i == kFrames ? 235 : 16));
    }
    ASSERT_TRUE(Until([&] { return !images.isEmpty() && qGray(images.constLast().pixel(10, 10)) > 200; }));

    ASSERT_TRUE(convertingThread);
    EXPECT_NE(*convertingThread, QThread::currentThread()) << "the caller would wait for each conversion";
    EXPECT_TRUE(std::all_of(threads.begin(), threads.end(), [](QThread* t) { return t == QThread::currentThread(); }))
        << "pictures are handed over on the thread that owns the converter";
    EXPECT_LE(images.size(), kFrames);
    EXPECT_EQ(images.constLast().size(), QSize(64, 48));

    // Once idle, it takes frames again.
    converter.Convert(GreyFrame(16));
    EXPECT_TRUE(Until([&] { return qGray(images.constLast().pixel(10, 10)) < 50; }));
}

}  // namespace
}  // namespace ovra::test
