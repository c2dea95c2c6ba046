/*
 * Runs the complete application inside the calling process and drives it as a user would, by
 * finding controls, tapping, typing and waiting for frames. The speech engine is wrapped before
 * the application takes the devices, so a request is stamped on its way to the real engine. The
 * frame clock needs the application's window and is made later, so the wrapper refers to a pointer
 * that AppRun fills after start-up and clears before teardown.
 */
#include "bench/AppRun.h"

#include <QTest>

#include "app/desktop/DesktopDevices.h"
#include "settings/TextTranslationModule.h"
#include "ui/controls/ControlTree.h"
#include "ui/controls/SymbolImage.h"
#include "ui/shell/View_Menu.h"

namespace ovra::bench {

TimedSpeech::TimedSpeech(std::unique_ptr<SpeechEngine> engine, const FrameClock*& clock)
    : engine_(std::move(engine)), clock_(clock) {
    connect(engine_.get(), &SpeechEngine::started, this, &SpeechEngine::started);
    connect(engine_.get(), &SpeechEngine::completed, this, &SpeechEngine::completed);
    connect(engine_.get(), &SpeechEngine::failed, this, &SpeechEngine::failed);
}

void TimedSpeech::SpeakNative(const SpeechRequest& request) {
    // Stamped before the engine gets the request, so the engine's own work is not part of the
    // measured delay.
    Note();
    engine_->SpeakNative(request);
}

void TimedSpeech::SpeakFallback(const SpeechRequest& request) {
    Note();
    engine_->SpeakFallback(request);
}

void TimedSpeech::Note() {
    // A request that comes before AppRun has made the clock, or after its destructor has cleared
    // it, is noted as -1.
    lastRequest = clock_ ? clock_->Now() : -1;
}

AppRun::AppRun(const QString& profile) {
    Devices devices = MakeDesktopDevices();
    auto speech = std::make_unique<TimedSpeech>(std::move(devices.speech), clockForSpeech_);
    // Taken before ownership moves on into the devices and the application; the pointer is for use
    // only while app_ lives.
    speech_ = speech.get();
    devices.speech = std::move(speech);
    const Options options{.profile = ProfilePaths::Under(profile), .vocabulary = service::Service::ShippedVocabulary()};
    app_.emplace(options, std::move(devices));
    frames_ = std::make_unique<FrameClock>(app_->Window());
    clockForSpeech_ = frames_.get();
    FrameLoop::Instance()->Start();
}

AppRun::~AppRun() {
    bool finished = false;
    QObject::connect(&*app_, &Application::finished, [&] { finished = true; });
    app_->Quit();
    WaitUntil([&] { return finished; });
    // Cleared before the clock is freed, since the speech wrapper holds a reference to this
    // pointer and may still be called while app_ is torn down.
    clockForSpeech_ = nullptr;
    frames_.reset();
    app_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool AppRun::WaitForHome() {
    const QString signIn = TextTranslationModule::GetWord("Zaloguj się");
    const bool home = WaitUntil(
        [&] {
            if (Find(signIn)) {
                Tap(signIn);
                Type("Bench");
                Tap("OK");
            }
            return View_Menu::Instance() && View_Menu::Instance()->IsActive();
        },
        Seconds{300});
    return home && WaitForNextFrame();
}

Selectable* AppRun::Find(const QString& name) {
    return FindReachable(app_->Window().contentItem(), name);
}

bool AppRun::Tap(const QString& name) {
    const Selectable* control = Find(name);
    if (!control) {
        return false;
    }
    TapAt(control->Rectangle().center());
    return true;
}

void AppRun::TapAt(QPointF point) {
    QTest::mouseClick(&app_->Window(), Qt::LeftButton, {}, point.toPoint());
}

void AppRun::Type(const QString& text) {
    for (const QChar letter : text) {
        // For Latin letters and digits the upper-case character code equals the Qt key code: "e"
        // is sent as Key_E with the text "e".
        QTest::sendKeyEvent(QTest::Click, &app_->Window(), static_cast<Qt::Key>(letter.toUpper().unicode()),
                            QString(letter), {});
    }
}

bool AppRun::PicturesReady() {
    const QList<QQuickItem*> items = VisibleItems(app_->Window().contentItem());
    return std::ranges::all_of(items, [](const QQuickItem* item) {
        const auto* picture = qobject_cast<const SymbolImage*>(item);
        return !picture || picture->IsReady();
    });
}

bool AppRun::WaitForNextFrame(Seconds limit) {
    const qint64 now = frames_->Now();
    // Asks for a frame, since a window in which nothing has changed need not draw one.
    app_->Window().update();
    return WaitUntil([&] { return frames_->FramesSince(now) > 0; }, limit);
}

bool AppRun::Reload() {
    // The old scene goes once the calling stack has unwound; until then its home menu still answers.
    const QPointer<View_Menu> old = View_Menu::Instance();
    app_->Reload();
    return WaitUntil([&] { return old.isNull(); }, Seconds{30}) && WaitForHome();
}

}  // namespace ovra::bench
