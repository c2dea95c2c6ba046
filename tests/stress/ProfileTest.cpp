#include <csignal>
#include <optional>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QScopeGuard>
#include <QSettings>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "communication/speech/SpeakerController.h"
#include "framework/scene/Notices.h"
#include "platform/AtomicFile.h"
#include "support/framework/ScriptedServer.h"
#include "support/stress/OwnDisk.h"
#include "support/stress/Victims.h"

// A profile with the user's work in it meets kills, a full disk, damaged files and a broken service.
namespace ovra::test {
namespace {

using testing::IsEmpty;

class ProfileTest : public Victims {
protected:
    void EditEverything(int number) const {
        for (const auto& edit : UserEdits(folder.path())) {
            edit(number);
            StepFrames(2);
        }
    }

    void MakeProfile() {
        LaunchAtHome();
        EditEverything(0);
        Quit();
    }

    [[nodiscard]] static QByteArray Digest(QByteArrayView content) {
        return QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex();
    }

    /// A digest of each file that holds the user's work, as one line.
    [[nodiscard]] static QByteArray Versions(const QDir& profile) {
        QByteArray line = "saved";
        for (const QString& name : UserEdits(profile.path()).keys()) {
            line += ' ' + name.toUtf8() + '=' + Digest(ReadFile(profile.filePath(name)));
        }
        return line;
    }

    /// The files of the user's work that are neither as they were before the victim started nor at a version that it
    /// was about to commit, by what it printed.
    [[nodiscard]] QByteArrayList UnforeseenVersions(const QByteArray& before, const QByteArray& printed) const {
        QSet<QByteArray> known;
        for (const QByteArray& version : before.split(' ').sliced(1)) {
            known.insert(version);
        }
        for (const QByteArray& line : printed.split('\n')) {
            if (line.startsWith("committing ")) {
                known.insert(line.sliced(11));
            }
        }
        QByteArrayList unforeseen = Versions(folder.path()).split(' ').sliced(1);
        unforeseen.removeIf([&](const QByteArray& version) { return known.contains(version); });
        return unforeseen;
    }

    /// Until the profile holds as many pictures as the vocabulary; counted twice a second, as that walks a folder.
    [[nodiscard]] bool MirrorsEveryPicture() const {
        const int pictures = IO::CountFiles(options.vocabulary + "/images");
        QDeadlineTimer nextCount(0);
        return StepUntil(
            [&] {
                return nextCount.hasExpired() &&
                       (nextCount.setRemainingTime(500), IO::CountFiles(options.profile.data + "/Images") == pictures);
            },
            Seconds{180});
    }

    [[nodiscard]] QStringList SetAsideFiles() const {
        QStringList names = Snapshot(folder.path()).keys();
        names.removeIf([](const QString& name) { return !WasSetAside(name) && !name.endsWith("_dump"); });
        return names;
    }
};

TEST_F(ProfileTest, DISABLED_Victim) {
    options.profile = ProfilePaths::Under(qEnvironmentVariable("OVRA_VICTIM_PROFILE"));
    ObserveCommits([](const QString& path, QByteArrayView content) {
        static std::mutex printing;
        const std::scoped_lock printed(printing);
        QString name = QDir(qEnvironmentVariable("OVRA_VICTIM_PROFILE")).relativeFilePath(path);
        // A picture's levels are written beside it first, and each is then renamed into place whole.
        if (name.startsWith("data/CustomImages/") && name.endsWith(".new")) {
            name.chop(4);
        }
        std::cout << "committing " << name.toStdString() << '=' << Digest(content).toStdString() << std::endl;
    });
    if (qEnvironmentVariableIsSet("OVRA_VICTIM_SIGNS_IN")) {
        std::cout << "starting" << std::endl;
        ASSERT_TRUE(StartsToHome());
    } else {
        Launch();
        std::cout << "starting" << std::endl;
        ASSERT_TRUE(WaitForHome());
    }
    StepFrames(2);
    std::cout << Versions(qEnvironmentVariable("OVRA_VICTIM_PROFILE")).toStdString() << std::endl;
    for (int number = 1;; ++number) {
        for (const auto& [name, edit] : UserEdits(qEnvironmentVariable("OVRA_VICTIM_PROFILE")).asKeyValueRange()) {
            std::cout << "editing " << name.toStdString() << std::endl;
            edit(number);
            StepFrames(2);
            std::cout << Versions(qEnvironmentVariable("OVRA_VICTIM_PROFILE")).toStdString() << std::endl;
        }
    }
}

TEST_F(ProfileTest, AKillDuringEditsLeavesEachFileAtItsOldOrItsNewVersion) {
    MakeProfile();
    for (int round = Rounds(2, 200); round > 0; --round) {
        const QByteArray before = Versions(folder.path());
        const QByteArray printed = Kill("saved", 300);
        const qsizetype editing = printed.lastIndexOf("editing ");
        EXPECT_THAT(UnforeseenVersions(before, printed), IsEmpty())
            << "while "
            << (editing < 0 ? QByteArray("starting") : printed.sliced(editing).split('\n')[0]).toStdString();
    }
    // Each start has read all that the kill before it left, and would have set a torn file aside.
    EXPECT_TRUE(StartsToHome());
    EXPECT_THAT(SetAsideFiles(), IsEmpty());
}

TEST_F(ProfileTest, AKillDuringTheFirstDownloadIsMadeGoodAtTheNextStart) {
    MakeProfile();
    for (int round = Rounds(1, 30); round > 0; --round) {
        Quit();
        IO::Remove({options.profile.data + "/Images", options.profile.data + "/AppStruct"});
        const QByteArray before = Versions(folder.path());
        EXPECT_THAT(UnforeseenVersions(before, Kill("starting", 4'000)), IsEmpty());

        ASSERT_TRUE(StartsToHome());
        EXPECT_TRUE(MirrorsEveryPicture());
    }
    EXPECT_THAT(SetAsideFiles(), IsEmpty());
}

// From an empty folder: the sign-in, the first download and the first saves may each be cut short.
TEST_F(ProfileTest, AKillDuringTheFirstStartIsMadeGoodAtTheNextStart) {
    for (int round = Rounds(1, 200); round > 0; --round) {
        Quit();
        ASSERT_TRUE(QDir(folder.path()).removeRecursively() && QDir().mkpath(folder.path()));
        const QByteArray before = Versions(folder.path());
        EXPECT_THAT(UnforeseenVersions(before, Kill("starting", 6'000, {{"OVRA_VICTIM_SIGNS_IN", "1"}})), IsEmpty());

        ASSERT_TRUE(StartsToHome());
        EXPECT_TRUE(MirrorsEveryPicture());
        EXPECT_THAT(SetAsideFiles(), IsEmpty());
    }
}

/// Keeps each save of the file at `name` from reaching the profile until the guard is dropped.
struct Obstacle {
    const char* name;
    /// None where it cannot stand in the way of that file.
    std::optional<QScopeGuard<std::function<void()>>> (*raise)(const QString& profile, const QString& name);
    /// What the user is told of it, in Polish.
    const char* reason;
    bool needsRoot = false;
};

std::optional<QScopeGuard<std::function<void()>>> FillDisk(const QString& /*profile*/, const QString& /*name*/) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{2, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    return qScopeGuard(std::function<void()>([usual] { setrlimit(RLIMIT_FSIZE, &usual); }));
}

/// Root writes past file modes, unless it gives up that power. Capabilities belong to a thread, and the saves run on
/// this one.
std::optional<QScopeGuard<std::function<void()>>> MakeReadOnly(const QString& profile, const QString& /*name*/) {
    QList<std::pair<QString, QFile::Permissions>> entries{{profile, QFileInfo(profile).permissions()}};
    for (QDirIterator it(profile, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo entry = it.nextFileInfo();
        entries.append({entry.filePath(), entry.permissions()});
    }
    for (const auto& [path, permissions] : entries) {
        QFile::setPermissions(
            path, permissions & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther));
    }

    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual{};
    EXPECT_EQ(syscall(SYS_capget, &header, usual.data()), 0);
    auto bound = usual;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        bound[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    }
    EXPECT_EQ(syscall(SYS_capset, &header, bound.data()), 0);

    return qScopeGuard(std::function<void()>([=]() mutable {
        EXPECT_EQ(syscall(SYS_capset, &header, usual.data()), 0);
        for (const auto& [path, permissions] : entries) {
            QFile::setPermissions(path, permissions);
        }
    }));
}

/// The file's folder moved onto a small filesystem of its own, which `refuse` makes refuse writes. When the guard
/// drops, what the app left there goes back into the folder. Mounting needs root. Files in the profile's top folder or
/// in its data folder are passed over: those hold the pictures and what the app keeps open.
std::optional<QScopeGuard<std::function<void()>>> OnOwnDisk(const QString& profile, const QString& name,
                                                            const std::function<void(OwnDisk&)>& refuse) {
    const QString folder = QFileInfo(QDir(profile).filePath(name)).absolutePath();
    if (!QDir(profile).relativeFilePath(folder).contains(u'/')) {
        return std::nullopt;
    }
    auto disk = std::make_shared<OwnDisk>(folder, "4m");
    if (!disk->IsMounted()) {
        return std::nullopt;
    }
    refuse(*disk);
    return qScopeGuard(std::function<void()>([disk]() mutable { disk.reset(); }));
}

/// A disk that is full to the last block, as the system says it.
std::optional<QScopeGuard<std::function<void()>>> FillTheDiskItself(const QString& profile, const QString& name) {
    return OnOwnDisk(profile, name, [](OwnDisk& disk) { disk.Fill(); });
}

/// A disk that the system mounts read-only.
std::optional<QScopeGuard<std::function<void()>>> MountReadOnly(const QString& profile, const QString& name) {
    return OnOwnDisk(profile, name, [](OwnDisk& disk) { disk.SetReadOnly(true); });
}

class ASaveThatCannotBeWritten : public ProfileTest, public testing::WithParamInterface<Obstacle> {};

TEST_P(ASaveThatCannotBeWritten, IsToldToTheUserAndTheOldFileStays) {
    if (GetParam().needsRoot && geteuid() != 0) {
        GTEST_SKIP() << "Only root may mount a filesystem";
    }
    MakeProfile();
    ASSERT_TRUE(StartsToHome());
    const auto edits = UserEdits(folder.path());
    for (const auto& [name, edit] : edits.asKeyValueRange()) {
        StepFrames(2);
        const QByteArray before = ReadFile(folder.filePath(name));
        {
            const auto obstacle = GetParam().raise(folder.path(), name);
            if (!obstacle) {
                continue;
            }
            edit(1);
            StepFrames(2);
        }

        EXPECT_TRUE(ReadFile(folder.filePath(name)) == before) << name.toStdString();
        // Named by its path below the profile, with the reason, and without the developer's line.
        const QString told = QString("„%1”.\n%2").arg(QDir::toNativeSeparators(name), GetParam().reason);
        EXPECT_TRUE(std::ranges::any_of(Warnings(), [&](const QString& message) { return message.contains(told); }))
            << name.toStdString() << " among the warnings " << Warnings().join(" | ").toStdString();
        EXPECT_FALSE(Warnings().join('\n').contains(folder.path()));
        while (Screen().Find("OK")) {
            Tap("OK");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(On, ASaveThatCannotBeWritten,
                         testing::Values(Obstacle{"AFullDisk", FillDisk, "Na dysku brakuje miejsca."},
                                         Obstacle{"ADiskFullToTheLastBlock", FillTheDiskItself,
                                                  "Na dysku brakuje miejsca.", true},
                                         Obstacle{"ReadOnlyFiles", MakeReadOnly,
                                                  "Plik lub jego folder jest tylko do odczytu albo aplikacja nie "
                                                  "ma prawa go zmieniać."},
                                         Obstacle{"AReadOnlyDisk", MountReadOnly,
                                                  "Plik lub jego folder jest tylko do odczytu albo aplikacja nie "
                                                  "ma prawa go zmieniać.",
                                                  true}),
                         [](const auto& info) { return info.param.name; });

/// What the edits chose in the two files that the app writes anew at every start, so that their bytes tell nothing.
QMap<QString, QString> Choices(const QMap<QString, QByteArray>& files) {
    QMap<QString, QString> choices;
    QTemporaryDir scratch;
    WriteFile(scratch.filePath("preferences.ini"), files.value("preferences.ini"));
    choices.insert("preferences.ini",
                   QSettings(scratch.filePath("preferences.ini"), QSettings::IniFormat).value("edits").toString());
    const Json settings = ParseJson(files.value("data/Config/settings")).value_or(Json());
    for (const Json& variant : settings.value("Variants", Json::array())) {
        if (variant.is_object() && variant.value("name", "") == "volume") {
            choices.insert("data/Config/settings", QString::number(variant.value("current", -1)));
        }
    }
    return choices;
}

TEST_F(ProfileTest, ADamagedFileIsKeptAndCostsNothingElse) {
    MakeProfile();
    const auto sound = Snapshot(folder.path());
    ASSERT_EQ(Choices(sound).size(), 2);
    ASSERT_FALSE(Choices(sound).values().contains(QString()));
    struct Damage {
        QString name;
        QByteArray content;
        /// Whether the app cannot take all of it, so that it must keep it.
        bool unreadable;
    };
    QList<Damage> cases;
    for (const auto& [name, content] : sound.asKeyValueRange()) {
        if (content.isEmpty()) {
            continue;
        }
        // The preferences are lines, so that the first half of them may well be whole.
        const QByteArray half = content.left(content.size() / 2);
        cases.append({name, half, !ParseJson(half) && name != "preferences.ini"});
        cases.append({name, QByteArray(), false});
        cases.append({name, chance.Noise(200), true});
        // A document that parses, with a value of the wrong kind in it.
        const Json document = ParseJson(content).value_or(Json());
        const Json mutated = chance.Mutated(document);
        cases.append({name, WriteJson(mutated), !ParseJson(content) || HasWrongKinds(document, mutated)});
    }
    // Taken while every file is sound: a damaged book is set aside, and its edit then adds another.
    const auto edits = UserEdits(folder.path());
    const QStringList work = edits.keys();
    const int all = static_cast<int>(cases.size());
    for (int round = Rounds(5, all); round > 0; --round) {
        const Damage damage = cases.takeAt(chance.Below(cases.size()));
        SCOPED_TRACE(damage.name.toStdString() + " as " +
                     damage.content.left(60).toPercentEncoding("{}[]\":, ").toStdString());
        IO::Remove(SetAsideFiles().replaceInStrings(QRegularExpression("^"), folder.path() + u'/'));
        for (const auto& [other, content] : sound.asKeyValueRange()) {
            WriteFile(folder.filePath(other), other == damage.name ? damage.content : content);
        }

        ASSERT_TRUE(StartsToHome());
        Quit();

        const auto after = Snapshot(folder.path());
        const bool mustKeep = work.contains(damage.name) && damage.unreadable;
        EXPECT_TRUE(!mustKeep || after.values().contains(damage.content));
        const auto chosen = Choices(sound);
        const auto kept = Choices(after);
        for (const QString& other : work) {
            if (other == damage.name) {
                continue;
            }
            // These two are rewritten at every start, so it is what they hold that must be kept.
            if (chosen.contains(other)) {
                EXPECT_EQ(kept.value(other), chosen[other]) << other.toStdString();
            } else {
                EXPECT_EQ(after[other], sound[other]) << other.toStdString();
            }
        }
        // A new recording is meant to replace the old one, however damaged that was.
        if (!mustKeep || WrittenWhole().contains(damage.name)) {
            continue;
        }
        // Nor does the next change that saves over it lose what the app could not take.
        ASSERT_TRUE(StartsToHome());
        edits[damage.name](round);
        StepFrames(2);
        Quit();
        EXPECT_TRUE(Snapshot(folder.path()).values().contains(damage.content)) << "after an edit";
    }
}

TEST_F(ProfileTest, ItStartsAndSpeaksWhateverTheServiceDoes) {
    MakeProfile();
    for (const auto& reply : QList<std::optional<ScriptedServer::Reply>>{std::nullopt,
                                                                         {{.stall = true}},
                                                                         {{.status = 500}},
                                                                         {{chance.Noise(500)}},
                                                                         {{R"({"Code":200,"Message":1,"Data":[]})"}}}) {
        ScriptedServer server;
        reply ? void(server.otherwise = *reply) : server.Close();
        options.service = {server.Url(), "key"};

        ASSERT_TRUE(StartsToHome());
        ASSERT_TRUE(StepUntil([&] { return !reply || !server.RequestsTo("GetData").isEmpty(); }));
        StepFor(Seconds{2});
        for (const char* name : {"Książka komunikacyjna", "tak", "Czytaj"}) {
            Screen().Tap(name);
        }
        EXPECT_EQ(speech->last.text.trimmed(), "tak");
        Quit();
    }
}

}  // namespace
}  // namespace ovra::test
