#pragma once

#include <QObject>

#include <libspeechd.h>

#include "platform/SpeechEngine.h"
#include "platform/desktop/sound/SpeechdRules.h"

namespace ovra {

/// Speech through speech-dispatcher's own library. Its calls block, for seconds at the start, so it lives on its own
/// thread.
class NativeSpeech : public QObject {
    Q_OBJECT

public:
    ~NativeSpeech() override;

    void Connect();
    void Speak(const SpeechRequest& request);
    void Stop();

signals:
    /// With no voices when the service cannot be reached.
    void connected(const QList<ovra::Voice>& voices);
    void started(int id);
    void completed(int id);

private:
    /// What the service needs to speak with a voice again.
    struct Source {
        Voice voice;
        QByteArray module;
        QByteArray name;
        QByteArray language;
    };

    struct Close {
        void operator()(SPDConnection* connection) const { spd_close(connection); }
    };

    /// Called on a thread of the library.
    static void Notify(std::size_t message, std::size_t client, SPDNotificationType type);

    [[nodiscard]] QList<Voice> ListVoices();
    void Follow(std::size_t message, speechd::Utterance::Event event);

    std::unique_ptr<SPDConnection, Close> connection_;
    std::optional<std::size_t> client_;
    QList<Source> voices_;
    Voice voiceInUse_;
    speechd::Utterance utterance_;
};

}  // namespace ovra
