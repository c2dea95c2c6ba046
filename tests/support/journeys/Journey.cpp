/*
 * Runs the whole app for a test and operates it through its screen. `Launch` quits a running app,
 * builds a new one on the same options and waits for its window; `LaunchAtHome` prepares the
 * profile before that, then signs in if needed and waits for the home menu. The app owns most of
 * the fakes, so the raw pointers to them are good only until `Quit`.
 */
#include "support/journeys/Journey.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>

#include "access/keyboard/KeyboardOvra.h"
#include "access/keyboard/MyKeyboard.h"
#include "platform/desktop/LoadedMedia.h"
#include "settings/TextTranslationModule.h"
#include "support/ui/TestStage.h"
#include "ui/dialogs/Information.h"
#include "ui/shell/View_Menu.h"

namespace ovra::test {
namespace {

/// Makes the profile look as if it had mirrored the vocabulary's pictures.
void LinkPictures(const QDir& served, const QDir& mirror) {
    for (const QString& level : served.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        mirror.mkpath(level);
        for (const QFileInfo& picture : QDir(served.filePath(level)).entryInfoList(QDir::Files)) {
            // The link's name loses the last extension, so the served `5/cat.png` appears in the
            // mirror as `5/cat`.
            QFile::link(picture.absoluteFilePath(), mirror.filePath(level + u'/' + picture.completeBaseName()));
        }
    }
}

/// A new fake for the app to own, which the test can reach through `seen`.
template <typename Fake>
std::unique_ptr<Fake> Lend(Fake*& seen) {
    auto fake = std::make_unique<Fake>();
    seen = fake.get();
    return fake;
}

// Walks the item tree depth first, adding a parent's message before its children's and a later
// sibling's after an earlier one's. An invisible item is skipped together with everything below
// it.
void CollectMessages(const QQuickItem& item, InfoType type, QStringList& messages) {
    if (!item.isVisible()) {
        return;
    }
    const auto* dialog = qobject_cast<const Information*>(item.property("dialog").value<QObject*>());
    if (dialog && dialog->IsOpen() && dialog->property("type").toInt() == static_cast<int>(type)) {
        messages.append(dialog->property("message").toString());
    }
    for (const QQuickItem* child : item.childItems()) {
        CollectMessages(*child, type, messages);
    }
}

}  // namespace

QString TypeOf(const QObject* item) {
    // Cuts the name at the first `_QML`, so `HomeScreen_QMLTYPE_12` gives `HomeScreen`.
    return QString(item->metaObject()->className()).section("_QML", 0, 0);
}

QSet<QString> QmlTypesBasedOn(const QString& base) {
    // Matches the first `Name {` that starts a line without indentation, which is how a file's
    // root object is written.
    static const QRegularExpression rootType(R"((?m)^(\w+) \{)");
    QHash<QString, QString> bases;
    for (QDirIterator files(":/Ovra", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        bases.insert(file.baseName(), rootType.match(QString::fromUtf8(ReadFile(file.filePath()))).captured(1));
    }
    QSet<QString> types;
    for (const QString& type : bases.keys()) {
        QString ancestor = type;
        // Climbs from root type to root type until it meets `base` or a type that has no file
        // here. With B rooted in A and C rooted in B, a `base` of A yields only C, since B is
        // itself the root of another file.
        while (bases.contains(ancestor) && ancestor != base) {
            ancestor = bases[ancestor];
        }
        if (ancestor == base && type != base && !bases.values().contains(type)) {
            types.insert(type);
        }
    }
    return types;
}

QStringList Journey::Messages(InfoType type) {
    QStringList messages;
    CollectMessages(*app->Window().contentItem(), type, messages);
    return messages;
}

void Journey::TearDown() {
    // The app goes first, so that warnings logged while it closes are counted too.
    Quit();
    ExpectNoQmlWarnings(log);
}

void Journey::Launch() {
    Quit();
    app.emplace(options, MakeDevices());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app->Window()));
    Screen().Settle();
}

void Journey::LaunchAtHome(const QString& login) {
    Quit();
    bool signedIn = false;
    {
        // `stored` lives only in this block, so it is gone before `Launch` builds the app on the
        // same profile.
        const Preferences stored(options.profile.preferences);
        signedIn = Preferences::HasKey("USER_ID");
        if (!Preferences::HasKey("Lang")) {
            Preferences::SetString("Lang", "Polish");
        }
    }
    if (!signedIn) {
        LinkPictures(options.vocabulary + "/images", options.profile.data + "/Images");
    }
    Launch();
    if (!signedIn) {
        SignIn(login);
    }
    ASSERT_TRUE(WaitForHome());
    // Until the welcome banner is out of the way.
    StepFor(Seconds{1.1});
    Screen().Settle();
}

void Journey::Tap(const QString& polishName) {
    Screen().Tap(TextTranslationModule::GetWord(polishName));
}

void Journey::Enter(const QString& text, bool confirm) {
    Screen().Settle();
    KeyboardOvra* keyboard = MyKeyboard::Instance() ? MyKeyboard::CurrentKeyboard() : nullptr;
    if (!keyboard) {
        Screen().Type(text);
        if (confirm) {
            Screen().Press(Qt::Key_Return);
        }
        Screen().Settle();
        return;
    }
    for (const QChar letter : text) {
        keyboard->Incoming(QString(letter));
    }
    // `confirm` has no effect on this path, as `Apply` is called whatever its value.
    keyboard->Apply();
    Screen().Settle();
}

void Journey::SignIn(const QString& name) {
    Tap("Zaloguj się");
    Screen().Type(name);
    Tap("OK");
}

bool Journey::WaitForHome() {
    // A first start downloads thousands of pictures.
    return StepUntil([] { return View_Menu::Instance()->IsActive(); }, Seconds{180});
}

void Journey::Quit() {
    app.reset();
    HandleEvents();
}

// Each call makes new fakes and points the members at them, so what a test sets on the old ones
// does not carry over to the next launch. `system` belongs to the fixture and outlives the app. An
// override that does not call this one leaves the pointers unset.
Devices Journey::MakeDevices() {
    Devices devices;
    devices.system = system.Devices();
    devices.speech = Lend(speech);
    devices.audio = Lend(audio);
    devices.microphone = Lend(microphone);
    // The clips play as in the app, through its media module.
    devices.video = std::make_unique<LoadedVideoOutput>();
    devices.joystick = Lend(joystick);
    devices.gaze = Lend(gaze);
    devices.bluetooth = Lend(bluetooth);
    return devices;
}

}  // namespace ovra::test
