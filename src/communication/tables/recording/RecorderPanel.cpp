/*
 * Records through a borrowed microphone and plays the result back. ownsMicrophone_ marks a
 * recording that this panel started; StopRecord clears it and takes the sound into clip_, from
 * which Play starts. Record needs a duration from SelectTime, and both Record and Play first end a
 * recording under way.
 */
#include "communication/tables/recording/RecorderPanel.h"

#include <array>

#include "communication/tables/recording/AudioRecorder.h"

namespace ovra {
namespace {

constexpr int kFrequency = 44'100;

struct Length {
    int seconds;
    const char* text;
};

const Length& LengthOf(RecorderPanel::Duration duration) {
    // Rows follow the order of Duration, whose value is the index: HalfHour is 3 and gives 1800
    // seconds. A new duration needs its row at the same place.
    static constexpr std::array<Length, 8> kLengths{{{5, "5 S"},
                                                     {300, "5 M"},
                                                     {900, "15 M"},
                                                     {1'800, "30 M"},
                                                     {3'600, "60 M"},
                                                     {7'200, "2 H"},
                                                     {14'400, "4 H"},
                                                     {28'800, "8 H"}}};
    return kLengths.at(static_cast<std::size_t>(duration));
}

}  // namespace

RecorderPanel::~RecorderPanel() {
    // The microphone is borrowed, so a recording that this panel did not start is left running.
    if (ownsMicrophone_) {
        microphone_.Stop();
    }
}

void RecorderPanel::SelectTime(Duration duration) {
    duration_ = duration;
    timeRequired_ = false;
}

void RecorderPanel::Record() {
    Stop();
    timeRequired_ = !duration_;
    ownsMicrophone_ = duration_ && microphone_.Start(LengthOf(*duration_).seconds, kFrequency, false);
}

void RecorderPanel::StopRecord() {
    if (std::exchange(ownsMicrophone_, false)) {
        microphone_.Stop();
        clip_ = microphone_.Recorded();
    }
}

void RecorderPanel::Play() {
    StopRecord();
    if (std::exchange(paused_, false)) {
        player_->SetPaused(false);
    } else if (!clip_.samples.isEmpty()) {
        player_->Play(clip_);
    }
}

void RecorderPanel::StopPlay() {
    paused_ = false;
    player_->Stop();
}

void RecorderPanel::Stop() {
    StopRecord();
    StopPlay();
}

void RecorderPanel::Pause() {
    if (IsRecording()) {
        Stop();
    } else if (paused_ || IsPlaying()) {
        paused_ = !paused_;
        player_->SetPaused(paused_);
    }
}

bool RecorderPanel::SaveToDisk() {
    // A recording under way is read without being stopped; otherwise the last finished clip is
    // written.
    const AudioClip clip = ownsMicrophone_ ? microphone_.Recorded() : clip_;
    return !clip.samples.isEmpty() && AudioRecorder::Save("myFile", clip);
}

QString RecorderPanel::TimeText() const {
    if (duration_) {
        return QString("Time Selected %1").arg(LengthOf(*duration_).text);
    }
    return timeRequired_ ? "TIME REQUIRED" : QString();
}

}  // namespace ovra
