/*
 * Offers sound, microphone, camera and video through wrappers that load the media module when a
 * device is first needed. Each wrapper goes through `Make`, which gets the module's devices from
 * `LoadMediaDevices` and keeps the one it needs in the wrapper. Loading is shared by path and
 * guarded by a mutex. Without the module a call reports failure in its own way: false, null, an
 * empty clip, or a video player that fails on opening.
 */
#include "platform/desktop/LoadedMedia.h"

#include <array>
#include <map>
#include <mutex>

#include <QCoreApplication>
#include <QFile>

#include "platform/Log.h"
#include "platform/desktop/media/MediaModule.h"
#include "platform/libraries/SharedLibrary.h"

namespace ovra {
namespace {

using NewDevices = MediaDevices*();

/// The module's device that `make` gives, made at the first call; null without the module, which each feature logs
/// once.
template <typename Device>
Device* Make(const QString& module, std::unique_ptr<Device>& device, std::unique_ptr<Device> (MediaDevices::*make)(),
             const char* feature) {
    // A failed attempt leaves `device` empty, so the next call asks again; the answer then comes
    // from the map of loaded paths. No lock guards `device` itself, so two threads must not make
    // the first call on one wrapper together.
    if (!device) {
        if (MediaDevices* devices = LoadMediaDevices(module)) {
            device = (devices->*make)();
        } else {
            // Each device type has its own copy of this template and so its own flag. Two
            // microphones would share one warning, while a camera still gives its own.
            static std::once_flag warned;
            std::call_once(warned,
                           [feature] { Log::Warning(QString("No %1: the media module is missing").arg(feature)); });
        }
    }
    return device.get();
}

/// Plays nothing, as a clip does on a system without a media player.
class MissingVideoPlayer : public VideoPlayer {
public:
    explicit MissingVideoPlayer(Handlers handlers) : handlers_(std::move(handlers)) {}

    // The handler runs before `Open` returns, so the caller must be ready for it by then. It must
    // also be set, as calling an empty `std::function` throws.
    void Open(const QString& /*file*/) override { handlers_.failed("There is no media player on this system"); }
    void Play() override {}
    void Pause() override {}
    void Stop() override {}
    void SetPosition(qint64 /*position*/) override {}
    [[nodiscard]] qint64 Position() const override { return 0; }
    [[nodiscard]] qint64 Duration() const override { return 0; }
    [[nodiscard]] bool IsPlaying() const override { return false; }

private:
    Handlers handlers_;
};

}  // namespace

QString MediaModulePath() {
    // Found relative to the program and not to the working directory: a program in `/opt/x/bin`
    // looks in `/opt/x/lib/ovra`.
    return QCoreApplication::applicationDirPath() + "/../lib/ovra/" + kMediaModuleFile;
}

MediaDevices* LoadMediaDevices(const QString& path) {
    static std::mutex mutex;
    // Once for each path: the app only ever asks for its own.
    static std::map<QString, MediaDevices*> loaded;
    // Held through the loading as well, so two threads that ask at the same time cannot both run
    // the module's entry function.
    const std::scoped_lock lock(mutex);
    // A null counts as found too: a module that failed to load is not tried again while the
    // process runs.
    if (const auto found = loaded.find(path); found != loaded.end()) {
        return found->second;
    }
    // `names` holds a bare pointer into these bytes, so they need a variable that lives until the
    // loading is done.
    const QByteArray file = QFile::encodeName(path);
    const std::array names{file.constData()};
    const std::optional<NewDevices*> entry = LoadTable<NewDevices*>(
        names, [](SharedLibrary& library, NewDevices*& function) { return library.Resolve(function, kMediaDevices); });
    // The right side runs before the map gains its entry, so an exception from the module leaves
    // no null behind. The devices are not deleted here, and the pointer stays in the map.
    return loaded[path] = entry ? (*entry)() : nullptr;
}

/// Loads the module at its first sound, so that a player made with a screen costs nothing until it plays.
class LoadedAudioOutput::Player : public AudioPlayer {
public:
    // Keeps a reference, so the output must outlive the players it made.
    explicit Player(LoadedAudioOutput& output) : output_(output) {}

    bool Play(const AudioClip& clip) override {
        // The real player is made once and then reused. If there is no module, `player_` stays
        // empty and a later call tries again.
        if (!player_) {
            AudioOutput* output = output_.Output();
            if (!output) {
                return false;
            }
            player_ = output->NewPlayer();
        }
        return player_->Play(clip);
    }

    // A pause before the first sound is not remembered: the real player does not exist yet, and
    // `Play` does not pass it on later.
    void SetPaused(bool paused) override {
        if (player_) {
            player_->SetPaused(paused);
        }
    }

    void Stop() override {
        if (player_) {
            player_->Stop();
        }
    }

    // Asking does not load the module; before the first sound the answer is false.
    [[nodiscard]] bool IsPlaying() const override { return player_ && player_->IsPlaying(); }

private:
    LoadedAudioOutput& output_;
    std::unique_ptr<AudioPlayer> player_;
};

LoadedAudioOutput::LoadedAudioOutput(QString module) : module_(std::move(module)) {}

LoadedAudioOutput::~LoadedAudioOutput() = default;

std::unique_ptr<AudioPlayer> LoadedAudioOutput::NewPlayer() {
    // This gives a player even when the module is missing. The caller learns of that when `Play`
    // returns false.
    return std::make_unique<Player>(*this);
}

AudioOutput* LoadedAudioOutput::Output() {
    return Make(module_, output_, &MediaDevices::NewAudioOutput, "sound");
}

LoadedMicrophone::LoadedMicrophone(QString module) : module_(std::move(module)) {}

LoadedMicrophone::~LoadedMicrophone() = default;

bool LoadedMicrophone::Start(int seconds, int frequency, bool loop) {
    Microphone* microphone = Make(module_, microphone_, &MediaDevices::NewMicrophone, "microphone");
    // False means either that there is no module or that the device itself did not start.
    return microphone && microphone->Start(seconds, frequency, loop);
}

// Nothing was recorded before the module was loaded, so there is nothing to stop or to hand over.
void LoadedMicrophone::Stop() {
    if (microphone_) {
        microphone_->Stop();
    }
}

bool LoadedMicrophone::IsRecording() const {
    // The questions asked of a microphone do not load the module; `Start` alone does.
    return microphone_ && microphone_->IsRecording();
}

AudioClip LoadedMicrophone::Recorded(std::optional<qsizetype> lastFrames) const {
    // Before the first successful load this is an empty clip, which callers must be ready for.
    return microphone_ ? microphone_->Recorded(lastFrames) : AudioClip{};
}

LoadedCamera::LoadedCamera(QString module) : module_(std::move(module)) {}

LoadedCamera::~LoadedCamera() = default;

std::unique_ptr<Camera::Stream> LoadedCamera::Start(FrameHandler onFrame, FailureHandler onFailure) {
    Camera* camera = Make(module_, camera_, &MediaDevices::NewCamera, "camera");
    // Without the module neither handler is called; the null result is the only sign of failure.
    return camera ? camera->Start(std::move(onFrame), std::move(onFailure)) : nullptr;
}

LoadedVideoOutput::LoadedVideoOutput(QString module) : module_(std::move(module)) {}

LoadedVideoOutput::~LoadedVideoOutput() = default;

std::unique_ptr<VideoPlayer> LoadedVideoOutput::NewPlayer(VideoPlayer::Handlers handlers) {
    VideoOutput* output = Make(module_, output_, &MediaDevices::NewVideoOutput, "video player");
    // Unlike the camera, a missing module does not give null here. The caller gets a player that
    // reports the failure through its `failed` handler once a clip is opened. Only one branch
    // runs, so the handlers are moved once.
    return output ? output->NewPlayer(std::move(handlers)) : std::make_unique<MissingVideoPlayer>(std::move(handlers));
}

}  // namespace ovra
