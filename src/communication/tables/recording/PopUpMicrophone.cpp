/*
 * Runs one take: Record starts the microphone and a frame callback, Update counts the time, and
 * Stop saves the sound and closes the dialog with its path. Update calls Stop itself when
 * kRecordingTime is over. recording_ marks that a take is running, and EndMicrophone clears it, so
 * the microphone is stopped once however the take ends.
 */
#include "communication/tables/recording/PopUpMicrophone.h"

#include "communication/tables/recording/AudioRecorder.h"
#include "settings/TextTranslationModule.h"
#include "settings/records/Recordings.h"
#include "ui/controls/UiSounds.h"
#include "ui/dialogs/Information.h"

namespace ovra {

PopUpMicrophone* PopUpMicrophone::Create(Microphone& microphone, const QString& title, StringMethod acceptCallback) {
    PopUpMicrophone* dialog =
        new Shielded<PopUpMicrophone>(microphone, TextTranslationModule::GetWord(title), std::move(acceptCallback));
    dialog->Open("Ovra/Communication/tables/recording/RecordingDialog.qml");
    dialog->TakeBackSlot([dialog] { dialog->Disable(); });
    return dialog;
}

PopUpMicrophone::PopUpMicrophone(Microphone& microphone, QString title, StringMethod acceptCallback)
    : Dialog(std::move(title)), microphone_(microphone), acceptCallback_(std::move(acceptCallback)) {}

PopUpMicrophone::~PopUpMicrophone() {
    // The dialog can go in the middle of a take.
    EndMicrophone();
}

void PopUpMicrophone::Record() {
    if (recording_ || !IsOpen()) {
        return;
    }
    // The app's own voice would be recorded too.
    UiSounds::Silence();
    if (!microphone_.Start(kRecordingTime, kAudioFrequence, false)) {
        ReportNoMicrophone();
        return;
    }
    recording_ = true;
    emit changed();
    FrameLoop::Instance()->EachFrame(this, [this] { return Update(); });
}

void PopUpMicrophone::Stop() {
    if (!recording_) {
        return;
    }
    EndMicrophone();
    AudioClip clip = microphone_.Recorded();
    if (clip.samples.isEmpty()) {
        ReportNoMicrophone();
        return;
    }
    // Brings each take to the same number of samples; a shorter one is filled up with zeros, which
    // is silence.
    clip.samples.resize(qsizetype{kRecordingTime} * kAudioFrequence);
    const QString path = recordings::NewPath();
    // A failed save passes an empty path to acceptCallback_.
    CloseWith(AudioRecorder::Save(path, clip) ? path : QString());
}

QString PopUpMicrophone::TimerText() const {
    // 4.6 seconds read as 00:05; the minutes are fixed.
    return QString("00:%1").arg(qRound(timer_.count()), 2, 10, QChar('0'));
}

bool PopUpMicrophone::Update() {
    timer_ += FrameLoop::Instance()->DeltaTime(Clock::Real);
    emit changed();
    if (timer_.count() >= kRecordingTime) {
        Stop();
    }
    // Stop has cleared recording_ by then, so the false returned ends the frame callback.
    return recording_;
}

void PopUpMicrophone::EndMicrophone() {
    if (std::exchange(recording_, false)) {
        microphone_.Stop();
    }
}

void PopUpMicrophone::ReportNoMicrophone() {
    Disable();
    Information::Create("Uwaga"_pl, "Nie znaleziono działającego mikrofonu. Nic nie zostało nagrane."_pl, {},
                        InfoType::Warning);
}

void PopUpMicrophone::CloseWith(const QString& path) {
    EndMicrophone();
    Finish([&] { acceptCallback_(path); }, Closing::WithSound);
}

}  // namespace ovra
