#include "platform/desktop/sound/NativeSpeech.h"

#include <cmath>

namespace ovra {
namespace {

// The service does not say which utterance an event is about. The end of a cancelled one is told from the end of the
// current one by the start that follows it at once.
constexpr std::chrono::milliseconds kQuietTime{80};

}  // namespace

NativeSpeech::NativeSpeech() {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietTime);
    connect(&quiet_, &QTimer::timeout, this, [this] { emit completed(current_); });
}

void NativeSpeech::Connect() {
    speech_ = new QTextToSpeech("speechd", this);
    // The state is reported from a thread of the service's library.
    connect(speech_, &QTextToSpeech::stateChanged, this, &NativeSpeech::FollowState, Qt::QueuedConnection);

    QList<Voice> offered;
    for (const QLocale& locale : speech_->availableLocales()) {
        speech_->setLocale(locale);
        for (const QVoice& voice : speech_->availableVoices()) {
            const Voice entry{voice.name(), voice.locale().name().replace(u'_', u'-')};
            // "Polish+Alicia" and its like are a hundred timbres of the voice "Polish".
            if (!entry.name.contains(u'+') && !offered.contains(entry)) {
                offered.append(entry);
                voices_.append({entry, voice});
            }
        }
    }
    emit connected(offered);
}

void NativeSpeech::Speak(const SpeechRequest& request) {
    Stop();
    current_ = request.id;

    const auto known = std::ranges::find(voices_, request.voice, &std::pair<Voice, QVoice>::first);
    if (known != voices_.end() && std::exchange(voiceInUse_, request.voice) != request.voice) {
        speech_->setLocale(known->second.locale());
        speech_->setVoice(known->second);
    }
    // The service's scale runs from about half the usual speed at -1 to about twice at 1.
    speech_->setRate(std::clamp(std::log2(request.rate), -1.0F, 1.0F));
    speech_->setVolume(request.volume);
    speech_->say(request.text);
}

void NativeSpeech::Stop() {
    quiet_.stop();
    hasStarted_ = false;
    speech_->stop();
}

void NativeSpeech::FollowState(QTextToSpeech::State state) {
    if (state == QTextToSpeech::Speaking) {
        quiet_.stop();
        hasStarted_ = true;
        emit started(current_);
    } else if (hasStarted_) {
        quiet_.start();
    }
}

}  // namespace ovra
