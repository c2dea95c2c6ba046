#pragma once

#include <QProcess>

#include "platform/SpeechEngine.h"

namespace ovra {

/// Speech through the eSpeak NG program, for when speech-dispatcher does not work.
class EspeakSpeech : public QObject {
    Q_OBJECT

public:
    ~EspeakSpeech() override;

    void ListVoices();
    void Speak(const SpeechRequest& request);
    void Stop();

signals:
    /// With no voices when the program is missing.
    void listed(const QList<ovra::Voice>& voices);
    void started(int id);
    void completed(int id);
    void failed(int id);

private:
    /// `onEnd` learns whether the program ran and succeeded.
    QProcess* Run(const QStringList& arguments, const std::function<void(QProcess&, bool)>& onEnd);

    /// The program's own code of each voice, by its name.
    QHash<QString, QString> codes_;
    QPointer<QProcess> speaking_;
};

}  // namespace ovra
