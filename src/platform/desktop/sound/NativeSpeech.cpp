#include "platform/desktop/sound/NativeSpeech.h"

#include <mutex>

#include "platform/Log.h"

namespace ovra {
namespace {

/// Hands back what the library gave, to the function that the library names for it.
template <auto release>
struct Release {
    void operator()(auto* owned) const { release(owned); }
};

template <typename T, auto release>
using Owned = std::unique_ptr<T, Release<release>>;

/// The library's callbacks carry no pointer of ours, only the number that the service gave the connection.
struct Listeners {
    std::mutex mutex;
    std::map<std::size_t, NativeSpeech*> byClient;
};

Listeners& TheListeners() {
    static Listeners listeners;
    return listeners;
}

}  // namespace

// The connection closes after this, and no event of it finds this object any more.
NativeSpeech::~NativeSpeech() {
    if (client_) {
        const std::scoped_lock lock(TheListeners().mutex);
        std::erase_if(TheListeners().byClient, [this](const auto& entry) { return entry.second == this; });
    }
}

void NativeSpeech::Connect() {
    char* error = nullptr;
    // The service is started if it is not running yet.
    connection_.reset(spd_open2("ovra", "main", nullptr, SPD_MODE_THREADED, nullptr, 1, &error));
    if (error != nullptr) {
        Log::Warning("speech-dispatcher: " + QString::fromLocal8Bit(error));
        std::free(error);
    }
    if (!connection_) {
        emit connected({});
        return;
    }

    if (const int client = spd_get_client_id(connection_.get()); client >= 0) {
        client_ = client;
        const std::scoped_lock lock(TheListeners().mutex);
        TheListeners().byClient[*client_] = this;
    }
    connection_->callback_begin = &NativeSpeech::Notify;
    connection_->callback_end = &NativeSpeech::Notify;
    connection_->callback_cancel = &NativeSpeech::Notify;
    for (const SPDNotification notification : {SPD_BEGIN, SPD_END, SPD_CANCEL}) {
        spd_set_notification_on(connection_.get(), notification);
    }
    emit connected(ListVoices());
}

QList<Voice> NativeSpeech::ListVoices() {
    SPDConnection* connection = connection_.get();
    const Owned<char, std::free> original(spd_get_output_module(connection));
    const Owned<char*, free_spd_modules> modules(spd_list_modules(connection));

    QList<Voice> offered;
    for (char** module = modules.get(); module != nullptr && *module != nullptr; ++module) {
        if (spd_set_output_module(connection, *module) != 0) {
            continue;
        }
        char* text = nullptr;
        const bool answered = spd_execute_command_with_reply(connection, "LIST SYNTHESIS_VOICES", &text) == 0;
        const Owned<char, std::free> reply(text);
        if (!answered || !reply) {
            continue;
        }
        for (const speechd::Listed& voice : speechd::ReadVoiceList(reply.get())) {
            const auto entry =
                speechd::Offered(voice.name.constData(), voice.language.constData(), voice.variant.constData());
            if (entry && !offered.contains(*entry)) {
                offered.append(*entry);
                voices_.append({*entry, *module, voice.name, voice.language});
            }
        }
    }
    if (original) {
        spd_set_output_module(connection, original.get());
    }
    return offered;
}

void NativeSpeech::Speak(const SpeechRequest& request) {
    Stop();
    SPDConnection* connection = connection_.get();
    if (connection == nullptr) {
        return;
    }

    const auto known = std::ranges::find(voices_, request.voice, &Source::voice);
    if (known != voices_.end() && std::exchange(voiceInUse_, request.voice) != request.voice) {
        // The voice's own name last, so that it is what decides.
        spd_set_language(connection, known->language.constData());
        spd_set_output_module(connection, known->module.constData());
        spd_set_synthesis_voice(connection, known->name.constData());
    }
    spd_set_voice_rate(connection, speechd::Rate(request.rate));
    spd_set_volume(connection, speechd::Volume(request.volume));
    // Without an answer the caller's patience runs out, and it tries another way.
    if (const int message = spd_say(connection, SPD_MESSAGE, request.text.toUtf8().constData()); message >= 0) {
        utterance_.Said(message, request.id);
    }
}

void NativeSpeech::Stop() {
    // Once it has ended, nothing of this connection is left to cancel.
    if (utterance_.IsInHand()) {
        utterance_.Drop();
        spd_cancel(connection_.get());
    }
}

void NativeSpeech::Notify(std::size_t message, std::size_t client, SPDNotificationType type) {
    using Event = speechd::Utterance::Event;
    std::optional<Event> event;
    switch (type) {
        case SPD_EVENT_BEGIN:
            event = Event::Began;
            break;
        case SPD_EVENT_END:
            event = Event::Ended;
            break;
        case SPD_EVENT_CANCEL:
            event = Event::Cancelled;
            break;
        default:
            return;
    }
    // The library ends this thread by cancelling it, which must not catch it halfway through handing the event on.
    int cancelState = 0;
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &cancelState);
    {
        const std::scoped_lock lock(TheListeners().mutex);
        if (const auto found = TheListeners().byClient.find(client); found != TheListeners().byClient.end()) {
            NativeSpeech* speech = found->second;
            QMetaObject::invokeMethod(
                speech, [speech, message, event] { speech->Follow(message, *event); }, Qt::QueuedConnection);
        }
    }
    pthread_setcancelstate(cancelState, nullptr);
}

void NativeSpeech::Follow(std::size_t message, speechd::Utterance::Event event) {
    if (const auto told = utterance_.Follow(message, event)) {
        told->kind == speechd::Utterance::Told::Kind::Started ? emit started(told->id) : emit completed(told->id);
    }
}

}  // namespace ovra
