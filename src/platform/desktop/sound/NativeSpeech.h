#pragma once

#include <QTextToSpeech>
#include <QTimer>

#include "platform/SpeechEngine.h"

namespace ovra {

/// Qt TextToSpeech over speech-dispatcher. Its calls block, for seconds at the start, so it lives on its own thread.
class NativeSpeech : public QObject {
    Q_OBJECT

public:
    NativeSpeech();

    void Connect();
    void Speak(const SpeechRequest& request);
    void Stop();

signals:
    /// With no voices when the service cannot be reached.
    void connected(const QList<ovra::Voice>& voices);
    void started(int id);
    void completed(int id);

private:
    void FollowState(QTextToSpeech::State state);

    QTextToSpeech* speech_ = nullptr;
    QList<std::pair<Voice, QVoice>> voices_;
    Voice voiceInUse_;
    int current_ = 0;
    bool hasStarted_ = false;
    QTimer quiet_{this};
};

}  // namespace ovra
