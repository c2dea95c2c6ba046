#pragma once

#include "platform/AudioDevices.h"
#include "platform/FrameLoop.h"
#include "ui/dialogs/Dialog.h"

namespace ovra {

/// Records a phrase into a new file among the user's recordings.
class PopUpMicrophone : public ovra::Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(bool recording MEMBER recording_ NOTIFY changed)
    Q_PROPERTY(double progress READ Progress NOTIFY changed)
    Q_PROPERTY(QString timerText READ TimerText NOTIFY changed)

public:
    /// Every recording is this long: silence fills what is left after an early stop.
    static constexpr int kRecordingTime = 10;
    static constexpr int kAudioFrequence = 10'000;

    /// Translates the title. The callback runs once, on closing, with the file's path or an empty one.
    static PopUpMicrophone* Create(Microphone& microphone, const QString& title, StringMethod acceptCallback);

    PopUpMicrophone(Microphone& microphone, QString title, StringMethod acceptCallback);
    ~PopUpMicrophone() override;

    Q_INVOKABLE void Record();
    /// Writes the file and closes.
    Q_INVOKABLE void Stop();
    /// Closes, dropping a recording that is under way.
    Q_INVOKABLE void Disable() { CloseWith({}); }

signals:
    void changed();

private:
    [[nodiscard]] double Progress() const { return std::min(1.0, timer_.count() / kRecordingTime); }
    [[nodiscard]] QString TimerText() const;
    /// Answers whether the recording goes on.
    bool Update();
    void EndMicrophone();
    void ReportNoMicrophone();
    void CloseWith(const QString& path);

    Microphone& microphone_;
    StringMethod acceptCallback_;
    bool recording_ = false;
    Seconds timer_{};
};

}  // namespace ovra
