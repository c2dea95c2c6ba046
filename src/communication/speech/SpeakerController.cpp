/*
 * Speaks one text at a time through the speech engine and tracks whether the device has voices.
 * StartChecking polls the engine once a second until the state becomes Ready or NoVoices; a text
 * accepted meanwhile waits in request_ and is spoken on Ready. The static methods all work on
 * Instance(). The id in request_ ties the engine's signals to the current text, so a late signal
 * about an interrupted one is ignored.
 */
#include "communication/speech/SpeakerController.h"

#include "communication/speech/VoiceChoice.h"
#include "framework/scene/Notices.h"
#include "platform/Log.h"
#include "settings/Settings.h"
#include "settings/language/Lang.h"

namespace ovra {
namespace {

const QString kVoices = "voices";
constexpr int kSpeakerTries = 5;
constexpr Seconds kCheckEvery{1};

// By the index of the settings "volume" and "readingTempo".
const QList<float> kVolumes{0.25F, 0.5F, 0.75F, 1};
const QList<float> kTempos{0.65F, 0.8F, 1, 1.25F};

// An index outside the list gives 1, and no tempo is 0, so GetSpeakTime can divide by the result.
float Rate() {
    return kTempos.value(Settings::GetVariantsObjCurrentID("readingTempo"), 1);
}

void TellNoVoices(const QString& title) {
    Notices::Instance()->Inform(
        title,
        "Brak dostępnych lektorów dla modułu TTS. Odczytywanie wiadomości oraz powiadomień będzie niemożliwe."_pl);
}

void OfferVoices(const QStringList& variants, int current) {
    Settings::Add(VariantsObj(kVoices, variants, current), {"voiceSettings", 1, true});
}

}  // namespace

SpeakerController::SpeakerController(SpeechEngine& engine) : engine_(engine) {
    connect(&engine, &SpeechEngine::completed, this, [this](int id) {
        if (id == request_.id) {
            SetReading(false);
        }
    });
    connect(&engine, &SpeechEngine::failed, this, &SpeakerController::OnFailed);
}

SpeakerController::~SpeakerController() {
    engine_.Stop();
}

void SpeakerController::OnAppStart() {
    // Set before the check starts, because InitializeSpeaker passes it to ChooseVoice to pick a
    // default voice.
    language_ = Lang::GetCurrentLanguage();
    Lang::AddListener(this, [this] { FollowLanguage(); });
    StartChecking();
}

void SpeakerController::OnApplicationPause(bool paused) {
    // Only the step from paused to running starts a check. A second `false` in a row finds
    // wasBackground_ already false and does nothing.
    if (std::exchange(wasBackground_, paused) && !paused) {
        StartChecking();
    }
}

void SpeakerController::Read(const QString& text, bool stopIfTheSame) {
    SpeakerController& self = *Instance();
    const int audio = Settings::GetVariantsObjCurrentID("audio");
    // Index 1 means reading is on, and so does a negative index; 0 or 2 switches it off.
    const bool switchedOff = audio >= 0 && audio != 1;
    if (switchedOff || self.state_ == State::NoVoices) {
        // Each of the two causes has its own flag, which is never reset, so each is told once and
        // later calls return without a word.
        if (!std::exchange(switchedOff ? self.showeMessageNoAudio_ : self.showedMessageNoTTS_, true)) {
            TellNoVoices(Lang::Get("alert_warning"));
        }
    } else if (text.isEmpty()) {
        Notices::Instance()->ShowToast("Brak tekstu do przeczytania."_pl);
    } else if (!self.isReading_ || text != self.request_.text) {
        // Comes before the new text is stored: it stops the old speech and gives request_ a fresh
        // id. When one text interrupts another, isReading_ drops to false here and rises again
        // below, so readingChanged is emitted although reading seems to go on.
        Silencio();
        self.request_.text = text;
        self.SetReading(true);
        self.Speak();
    } else if (stopIfTheSame) {
        Silencio();
    }
}

void SpeakerController::Silencio() {
    SpeakerController& self = *Instance();
    // Raised even when nothing is being read, so that each new text gets an id no earlier engine
    // signal can carry.
    ++self.request_.id;
    if (self.isReading_) {
        // In the Checking state a text may be waiting but has not been sent to the engine, so
        // clearing the flag is enough to drop it.
        if (self.state_ == State::Ready) {
            self.engine_.Stop();
        }
        self.SetReading(false);
    }
}

bool SpeakerController::IsReading(const QString& text) {
    const SpeakerController& self = *Instance();
    return self.isReading_ && self.request_.text == text;
}

Seconds SpeakerController::GetSpeakTime(const QString& text) {
    constexpr double kTimeFactor = 0.9;
    const auto words = static_cast<double>(text.simplified().split(u' ', Qt::SkipEmptyParts).size());
    // The estimate falls as the rate rises: at 0.8 it is 1.25 times as long as at 1. Blank text
    // has no words and gives zero.
    return std::chrono::minutes(1) * words / SpeechEngine::kWordsPerMinute * kTimeFactor / Rate();
}

void SpeakerController::StartChecking() {
    // Must run while state_ is still the old one: after the change to Checking, Silencio would no
    // longer stop the engine.
    Silencio();
    state_ = State::Checking;
    CheckLater(kSpeakerTries);
}

// Checks once after a second, then schedules itself again with one try less. Starting from 5, the
// checks run with 5, 4, 3, 2, 1 and 0 tries left, so the sixth failure gives up. Stopping the
// earlier handle keeps a single check pending when a resume starts a new round.
void SpeakerController::CheckLater(int triesLeft) {
    FrameLoop::Instance()->Stop(check_);
    check_ = FrameLoop::Instance()->After(this, kCheckEvery, [this, triesLeft] {
        if (engine_.IsStarting()) {
            CheckLater(triesLeft);  // A slow start is not a device without voices.
        } else if (CheckAvaibility()) {
            InitializeSpeaker();
        } else {
            triesLeft > 0 ? CheckLater(triesLeft - 1) : GiveUp();
        }
    });
}

bool SpeakerController::CheckAvaibility() const {
    const bool ready = engine_.IsAvailable() && !engine_.Voices().isEmpty();
    if (!ready) {
        Log::Info(engine_.IsAvailable() ? "Voices count 0" : "TTS not available");
    }
    return ready;
}

void SpeakerController::InitializeSpeaker() {
    // The variants below are built in the order of this list, so the index stored in the setting
    // "voices" is also an index into voices_. Speak relies on that.
    voices_ = engine_.Voices();
    QStringList variants;
    Log::Info("Voices count: " + QString::number(voices_.size()));
    Log::Info("Cultures count: " + QString::number(std::ranges::count(voices_, "pl-PL", &Voice::culture)));
    for (const Voice& voice : std::as_const(voices_)) {
        Log::Info("Voice name: " + voice.name);
        if (voice.culture == "pl-PL") {
            Log::Info("Voice pl-PL name: " + voice.name);
        }
        variants.append(VariantOf(voice));
    }
    OfferVoices(variants, ChooseVoice(voices_, Settings::Get<VariantsObj>(kVoices).get(), language_));

    state_ = State::Ready;
    // A text read during the check has set isReading_, but Speak returned early; it is spoken now
    // that the state is Ready.
    if (isReading_) {
        Speak();
    }
}

void SpeakerController::GiveUp() {
    // Drops a text that is still waiting, as isReading_ would otherwise stay true with nothing to
    // end it.
    Silencio();
    state_ = State::NoVoices;
    OfferVoices({"brak"_pl}, 0);
    TellNoVoices("Uwaga"_pl);
}

void SpeakerController::FollowLanguage() {
    const QString previous = std::exchange(language_, Lang::GetCurrentLanguage());
    const auto choice = Settings::Get<VariantsObj>(kVoices);
    // A voice that was only the old language's default would mangle the new one. One that the user chose stays.
    if (state_ == State::Ready && previous != language_ && choice->current == GetAutoLanguageId(voices_, previous)) {
        OfferVoices(choice->variants, GetAutoLanguageId(voices_, language_));
    }
}

void SpeakerController::Speak() {
    if (state_ != State::Ready) {
        return;
    }
    // Voice, rate and volume are read afresh for each text, so a changed setting takes effect with
    // the next one.
    request_.voice = voices_.value(Settings::GetVariantsObjCurrentID(kVoices));
    request_.rate = Rate();
    request_.volume = kVolumes.value(Settings::GetVariantsObjCurrentID("volume"), 1);
    onFallback_ = false;
    engine_.SpeakNative(request_);
}

void SpeakerController::OnFailed(int id) {
    if (id != request_.id) {
        return;
    }
    // The first failure sends the same request, with the same id, to the fallback. The second ends
    // the reading and tells the user. Speak resets the flag, so each text gets its own fallback
    // try.
    if (!std::exchange(onFallback_, true)) {
        engine_.SpeakFallback(request_);
        return;
    }
    SetReading(false);
    Notices::Instance()->Inform(Lang::Get("alert_warning"),
                                "Lektor wyłączony. Przejdź do ustawień, aby włączyć odczytywanie komunikatów."_pl);
}

void SpeakerController::SetReading(bool reading) {
    if (std::exchange(isReading_, reading) != reading) {
        emit readingChanged();
    }
}

}  // namespace ovra
