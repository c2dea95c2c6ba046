#include "platform/desktop/sound/DesktopSpeech.h"

#include <tuple>

#include <QLocale>

#include "platform/desktop/sound/NativeSpeech.h"

namespace ovra {
namespace {

using namespace std::chrono_literals;

constexpr auto kLongestStart = 15s;
constexpr auto kLongestSilence = 4s;
constexpr auto kLongestShutdown = 5s;

/// By language, with the language's usual voice first: that is the one a new user gets. Each voice's place is worked
/// out once: the locales behind it are slow to make, and a sort would make them again at every comparison.
QList<Voice> Sorted(const QList<Voice>& voices) {
    using Place = std::tuple<QString, bool, bool, bool, qsizetype, QString>;
    std::vector<std::pair<Place, const Voice*>> placed;
    placed.reserve(static_cast<std::size_t>(voices.size()));
    for (const Voice& voice : voices) {
        const QString language = voice.culture.section(u'-', 0, 0);
        const bool isHomeland = voice.culture.endsWith(u'-' + language.toUpper());
        const bool isUsual = QLocale(language).territory() == QLocale(voice.culture).territory();
        const bool isAmerican = voice.name.endsWith("(America)");
        placed.emplace_back(Place(language, !isHomeland, !isUsual, !isAmerican, voice.name.size(), voice.name), &voice);
    }
    std::ranges::stable_sort(placed, {}, &std::pair<Place, const Voice*>::first);
    QList<Voice> sorted;
    sorted.reserve(voices.size());
    for (const auto& [place, voice] : placed) {
        sorted.append(*voice);
    }
    return sorted;
}

}  // namespace

DesktopSpeech::DesktopSpeech() : thread_(std::make_unique<QThread>()), native_(new NativeSpeech) {
    native_->moveToThread(thread_.get());
    connect(thread_.get(), &QThread::started, native_, &NativeSpeech::Connect);
    connect(thread_.get(), &QThread::finished, native_, &QObject::deleteLater);
    connect(native_, &NativeSpeech::connected, this, [this](const QList<Voice>& voices) {
        // Too late to count once the fallback's voices were offered in their place.
        nativeVoices_ = nativeVoices_.value_or(Sorted(voices));
    });
    connect(native_, &NativeSpeech::started, this, [this](int id) {
        if (id == awaited_) {
            patience_.stop();
        }
        emit started(id);
    });
    connect(native_, &NativeSpeech::completed, this, &SpeechEngine::completed);
    QTimer::singleShot(kLongestStart, this, [this] { nativeVoices_ = nativeVoices_.value_or(QList<Voice>()); });

    patience_.setSingleShot(true);
    patience_.setInterval(kLongestSilence);
    connect(&patience_, &QTimer::timeout, this, [this] {
        Stop();
        emit failed(awaited_);
    });

    connect(&fallback_, &EspeakSpeech::listed, this,
            [this](const QList<Voice>& voices) { fallbackVoices_ = Sorted(voices); });
    connect(&fallback_, &EspeakSpeech::started, this, &SpeechEngine::started);
    connect(&fallback_, &EspeakSpeech::completed, this, &SpeechEngine::completed);
    connect(&fallback_, &EspeakSpeech::failed, this, &SpeechEngine::failed);

    fallback_.ListVoices();
    thread_->start();
}

DesktopSpeech::~DesktopSpeech() {
    Stop();
    QMetaObject::invokeMethod(native_, [] { QThread::currentThread()->quit(); });
    if (!thread_->wait(QDeadlineTimer(kLongestShutdown))) {
        // A hung service must not keep the app from ending, and a running thread cannot be destroyed.
        std::ignore = thread_.release();
    }
}

bool DesktopSpeech::IsStarting() const {
    return !nativeVoices_ || (!HasNativeVoices() && !fallbackVoices_);
}

QList<Voice> DesktopSpeech::Voices() const {
    if (IsStarting()) {
        return {};
    }
    return HasNativeVoices() ? *nativeVoices_ : *fallbackVoices_;
}

void DesktopSpeech::SpeakNative(const SpeechRequest& request) {
    if (!HasNativeVoices()) {
        emit failed(request.id);
        return;
    }
    awaited_ = request.id;
    patience_.start();
    QMetaObject::invokeMethod(native_, [native = native_, request] { native->Speak(request); });
}

void DesktopSpeech::Stop() {
    patience_.stop();
    fallback_.Stop();
    if (HasNativeVoices()) {
        QMetaObject::invokeMethod(native_, &NativeSpeech::Stop);
    }
}

}  // namespace ovra
