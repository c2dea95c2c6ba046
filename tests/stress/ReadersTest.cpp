#include <condition_variable>
#include <filesystem>
#include <iostream>
#include <thread>

#include <QBuffer>
#include <QImageWriter>
#include <QRegularExpression>

#include "data/Data.h"
#include "data/images/Pictures.h"
#include "data/packages/Packages.h"
#include "framework/archive/ArchiveStreams.h"
#include "framework/archive/Archivizer.h"
#include "framework/files/DeferredSave.h"
#include "framework/files/IO.h"
#include "framework/system/Native.h"
#include "games/screen/ScoreTable.h"
#include "platform/FolderSwap.h"
#include "platform/Preferences.h"
#include "platform/Profile.h"
#include "settings/Config_OVRA.h"
#include "support/data/DataBench.h"
#include "support/data/SampleDatabase.h"
#include "support/framework/HostileArchives.h"
#include "support/platform/FakeSystem.h"
#include "support/stress/Stress.h"
#include "web/backups/Backups.h"

// Mutated input to each reader of what other people send. The sanitizers and the bench's log watch for the faults, the
// deadline for hangs and the stamps of the scratch tree for writes that miss the target.
namespace ovra::test {
namespace {

using Clock = std::chrono::steady_clock;

// Generous, as the sanitizers slow everything down; a sound input takes a small fraction of it.
constexpr Clock::duration kPerInput = std::chrono::seconds{5};
// The inputs are a few kilobytes, and so is all that a sound reading of them makes.
constexpr std::size_t kMostGrowthPerInput = std::size_t{256} << 20;

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's runtime has it; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

/// The bytes that the program holds in allocated blocks, where the sanitizer's allocator can tell; else none.
std::size_t AllocatedBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return 0;
#endif
}

/// How to repeat one input.
std::string Input(int round) {
    return "round " + std::to_string(round) +
           " of OVRA_SEED=" + std::to_string(qEnvironmentVariableIntValue("OVRA_SEED"));
}

/// Ends the process, naming the input, when one takes twice its deadline or makes the program's allocations grow
/// without bound. A reader that hangs on the test's own thread, or a job that keeps the scene from closing, cannot be
/// failed in any other way; nor can many small blocks, of which none alone is too large.
class Watchdog {
public:
    Watchdog() : thread_([this](const std::stop_token& stop) { Watch(stop); }) {}

    void Begin(int round) {
        constexpr int kReport = 10'000;
        if (round % kReport == 0) {
            // A long run shows how far it has got.
            std::cout << Input(round) << std::endl;
        }
        const std::scoped_lock lock(mutex_);
        round_ = round;
        since_ = Clock::now();
        allocatedBefore_ = AllocatedBytes();
    }

private:
    void Watch(const std::stop_token& stop) {
        constexpr auto kTick = std::chrono::milliseconds{10};
        std::unique_lock lock(mutex_);
        while (!waker_.wait_for(lock, stop, kTick, [] { return false; }) && !stop.stop_requested()) {
            if (round_ > 0 && Clock::now() - since_ > 2 * kPerInput) {
                std::cerr << "A reader hangs: " << Input(round_) << std::endl;
                std::abort();
            }
            if (round_ > 0 && AllocatedBytes() > allocatedBefore_ + kMostGrowthPerInput) {
                std::cerr << "A reader allocates without bound: " << Input(round_) << std::endl;
                std::abort();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable_any waker_;
    int round_ = 0;
    Clock::time_point since_;
    std::size_t allocatedBefore_ = 0;
    std::jthread thread_;
};

/// A file's size and time of writing, by its path below the root; a folder or link with no size. Enough to see that
/// something was written, at a cost that 100,000 rounds can bear.
using Stamps = std::map<std::filesystem::path, std::pair<std::uintmax_t, std::filesystem::file_time_type>>;

/// Everything below `root` but the `target` folder.
Stamps Stamp(const QString& root, const QString& target) {
    namespace fs = std::filesystem;
    const fs::path top = fs::path(root.toStdString()).lexically_normal();
    const fs::path skipped = fs::path(target.toStdString()).lexically_normal();
    Stamps stamps;
    for (auto entry = fs::recursive_directory_iterator(top); entry != fs::end(entry); ++entry) {
        if (entry->path().lexically_normal() == skipped) {
            entry.disable_recursion_pending();
            continue;
        }
        const bool plain = entry->is_regular_file() && !entry->is_symlink();
        stamps[entry->path().lexically_relative(top)] = {plain ? entry->file_size() : 0,
                                                         plain ? entry->last_write_time() : fs::file_time_type{}};
    }
    return stamps;
}

/// The paths that were created, changed or removed, but for those that `allowed` accepts.
QStringList Changes(const Stamps& before, const Stamps& after,
                    const std::function<bool(const QString&)>& allowed = {}) {
    QStringList changes;
    const auto note = [&](const std::filesystem::path& path) {
        const QString name = QString::fromStdString(path.generic_string());
        if (!(allowed && allowed(name)) && !changes.contains(name)) {
            changes.append(name);
        }
    };
    for (const auto& [path, stamp] : after) {
        if (const auto was = before.find(path); was == before.end() || was->second != stamp) {
            note(path);
        }
    }
    for (const auto& [path, stamp] : before) {
        if (!after.contains(path)) {
            note(path);
        }
    }
    return changes;
}

QByteArray Gzipped(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ArchiveOutput stream(buffer, true);
    stream.Write(bytes);
    stream.Finish();
    return buffer.data();
}

class ReadersTest : public DataBench {
protected:
    void Build(Scene& built) override {
        DataBench::Build(built);
        built.Add<Packages>();
    }

    /// Steps frames without waiting for real time, as there are very many inputs. False when the input's deadline
    /// passed first.
    [[nodiscard]] static bool Await(const bool& done) {
        const auto deadline = Clock::now() + kPerInput;
        while (!done) {
            if (Clock::now() > deadline) {
                return false;
            }
            StepFrames();
        }
        return true;
    }

    /// The scratch tree once the scene has written what it put off, so that a write is seen in the round that made it.
    [[nodiscard]] Stamps Settled(const QString& target) const {
        StepFrames();
        PendingSaves::Instance()->FlushAll();
        return Stamp(folder.path(), target);
    }

    /// A board with an own symbol, as an archive without gzip.
    ArchiveHeader ExportBoard() {
        const int own = Data::AddPictogram(0);
        Data::GetCurrentView()->AddChild(0, *Data::GetPictogram(own), false);
        bool done = false;
        Packages::ExportDrtPackage(&owner, Data::CurrentView(), package + ".gzip", [&](bool) { done = true; });
        EXPECT_TRUE(Await(done));
        ArchiveHeader header;
        done = false;
        Archivizer::GetArchiveHeader(&owner, package + ".gzip", {},
                                     [&](auto read) { header = read.value(), done = true; });
        EXPECT_TRUE(Await(done));
        return header;
    }

    /// With files whose paths lead out of the target in several ways, one of them into the scratch tree by an
    /// absolute path. `files` come first.
    QByteArray Archive(const ArchiveHeader& header, const QList<std::pair<QString, QByteArray>>& files = {}) const {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << nrbf::Encode(header).value();
        QList<std::pair<QString, QByteArray>> records = files;
        for (const QString& path :
             {QString("50/-2.jpg"), QString("a/../../b"), QString("..\\sibling"), folder.filePath("absolute")}) {
            records.append({path, "content"});
        }
        for (const auto& [path, content] : records) {
            out << static_cast<qint32>(path.size());
            out.writeRawData(reinterpret_cast<const char*>(path.utf16()), static_cast<int>(path.size() * 2));
            out << content;
        }
        return bytes;
    }

    /// Writes the archive damaged as bytes, plain or through the gzip layer, and answers the name to read it from.
    QString WriteDamaged(const QByteArray& archive) {
        switch (chance.Below(3)) {
            case 0:
                WriteFile(package, chance.Mutated(archive));
                return package;
            case 1:
                // Sound gzip around damaged content reaches the archive's parser through inflate.
                WriteFile(package + ".gzip", Gzipped(chance.Mutated(archive)));
                return package + ".gzip";
            default:
                WriteFile(package + ".gzip", chance.Mutated(Gzipped(archive)));
                return package + ".gzip";
        }
    }

    Chance chance;
    Watchdog watchdog;
    QString package = folder.filePath("package");
};

TEST_F(ReadersTest, Nrbf) {
    const QByteArrayList samples{nrbf::Encode(QString("text")), nrbf::Encode(QStringList{"a", "bc"}),
                                 *nrbf::Encode(ArchiveHeader{Json{{"a", "b"}, {"c", 1}, {"d", true}}}),
                                 nrbf::Encode(CacheIndex{1, {"a"}})};
    int read = 0;
    for (int round = 1, rounds = Rounds(5'000, 100'000); round <= rounds; ++round) {
        watchdog.Begin(round);
        const QByteArray bytes = chance.Mutated(chance.AnyOf(samples));
        read += nrbf::Decode<QString>(bytes) || nrbf::Decode<QStringList>(bytes) ||
                nrbf::Decode<ArchiveHeader>(bytes) || nrbf::Decode<CacheIndex>(bytes);
    }
    EXPECT_GT(read, 0);
}

TEST_F(ReadersTest, Archives) {
    const QByteArray sample = Archive(ArchiveHeader{Json{{"a", "b"}}});
    const QString target = folder.filePath("outer/inner/target");
    QDir().mkpath(target);
    // By way of inflate, or plainly.
    QMap<bool, int> unpacked;
    for (int round = 1, rounds = Rounds(300, 100'000); round <= rounds; ++round) {
        watchdog.Begin(round);
        const QString read = WriteDamaged(sample);
        const Stamps before = Settled(target);
        bool done = false;
        Archivizer::UnpackArchive(&owner, read, target, {}, [&](const auto& header) {
            unpacked[read.endsWith(".gzip")] += header.has_value();
            done = true;
        });
        ASSERT_TRUE(Await(done)) << "An archive took too long: " << Input(round);
        ASSERT_THAT(Changes(before, Settled(target)), testing::IsEmpty()) << Input(round);
        QDir(target).removeRecursively();
    }
    EXPECT_GT(unpacked[true], 0);
    EXPECT_GT(unpacked[false], 0);
}

TEST_F(ReadersTest, Packages) {
    const ArchiveHeader sample = ExportBoard();
    const QString target = Profile::DataPath("IMPORT");
    // What an import adds: the new symbols, their pictures and the view.
    const auto imported = [](const QString& path) {
        static const QRegularExpression kWrites(
            QRegularExpression::anchoredPattern(R"(data/(CustomAppStruct|Views(/[^/]+)?|CustomImages(/.*)?))"));
        return kWrites.match(path).hasMatch();
    };
    const QStringList members{"drt", "pics", "imgs"};
    // With a damaged header, or damaged bytes.
    QMap<bool, int> imports;
    for (int round = 1, rounds = Rounds(200, 100'000); round <= rounds; ++round) {
        watchdog.Begin(round);
        const bool header = round % 2 == 0;
        QString read = package;
        if (header) {
            ArchiveHeader damaged = sample;
            Json& member = damaged.parameters[chance.AnyOf(members).toStdString()];
            member = WriteJson(chance.Mutated(Json::parse(member.get<std::string>()))).toStdString();
            WriteFile(package, Archive(damaged));
        } else {
            read = WriteDamaged(Archive(sample));
        }
        const Stamps before = Settled(target);
        bool done = false;
        Packages::ImportDrtPackage(&owner, read, [&](const auto& result) {
            imports[header] += result.has_value();
            done = true;
        });
        ASSERT_TRUE(Await(done)) << "A package took too long: " << Input(round);
        ASSERT_THAT(Changes(before, Settled(target), imported), testing::IsEmpty()) << Input(round);
        if (round % 50 == 0) {
            // Or the profile would grow with every import.
            CustomData::ClearCustoms();
            Restart();
        }
    }
    EXPECT_GT(imports[true], 0);
    EXPECT_GT(imports[false], 0);
}

// Headers whose keys and values name one text over and over, which a reader that copies each reference would make
// into gigabytes; now and then one goes on through a whole import.
TEST_F(ReadersTest, SharedReferences) {
    const QString target = Profile::DataPath("IMPORT");
    QMap<bool, int> decoded;
    for (int round = 1, rounds = Rounds(2'000, 100'000); round <= rounds; ++round) {
        watchdog.Begin(round);
        const QString text(chance.Below(2) == 0 ? chance.Below(100) : chance.Below(20'000), u'x');
        QByteArray bytes = SharedTextHeader(1 + chance.Below(250), text);
        if (chance.Below(2) == 0) {
            bytes = chance.Mutated(bytes);
        }
        const std::optional<ArchiveHeader> header = nrbf::Decode<ArchiveHeader>(bytes);
        if (header) {
            qsizetype size = 0;
            for (const auto& [key, value] : header->parameters.items()) {
                size += QString::fromStdString(key).size() +
                        (value.is_string() ? QString::fromStdString(value.get<std::string>()).size() : 0);
            }
            ASSERT_LE(size, 4 * bytes.size()) << Input(round);
        }
        decoded[header.has_value()] += 1;
        if (round % 20 == 0) {
            WriteFile(package, ZeroArchive(bytes, {{"Audios/a.wav", 10}}, false));
            const Stamps before = Settled(target);
            bool done = false;
            Packages::ImportCmdPackage(&owner, package, [&](const auto& result) {
                ASSERT_FALSE(result.has_value()) << Input(round);
                done = true;
            });
            ASSERT_TRUE(Await(done)) << "A package took too long: " << Input(round);
            ASSERT_THAT(Changes(before, Settled(target)), testing::IsEmpty()) << Input(round);
        }
    }
    EXPECT_GT(decoded[true], 0);
    EXPECT_GT(decoded[false], 0);
}

// Archives of a few kilobytes whose records unpack to a thousand times as much, sound and damaged, against the
// ceilings of a package and of a restore; now and then one goes on through a whole import.
TEST_F(ReadersTest, ArchivesThatUnpackFarBeyondTheirSize) {
    constexpr qint64 kMost = 256 * 1024;
    constexpr qint64 kLargest = 2 * kMost;
    Packages::Instance()->mostUnpacked = kMost;
    // Each as it is, gzip around it, and the file to read it from.
    QList<QByteArray> samples;
    QStringList sound;
    for (int sample = 0; sample < 8; ++sample) {
        QList<std::pair<QString, qint64>> records;
        for (int record = 1 + chance.Below(5); record > 0; --record) {
            records.append({"Audios/" + QString::number(record) + ".wav", chance.Below(kLargest)});
        }
        samples.append(ZeroArchive(*nrbf::Encode(ArchiveHeader{Json{{"cmdViewName", "Dom"}}}), records, false));
        sound.append(folder.filePath("bomb" + QString::number(sample) + ".gzip"));
        WriteFile(sound.last(), Gzipped(samples.last()));
    }
    const QString target = folder.filePath("outer/inner/target");
    const QString import = Profile::DataPath("IMPORT");
    QMap<FileFault, int> faults;
    for (int round = 1, rounds = Rounds(300, 100'000); round <= rounds; ++round) {
        watchdog.Begin(round);
        const int sample = chance.Below(samples.size());
        const QString read = chance.Below(4) == 0 ? WriteDamaged(samples[sample]) : sound[sample];
        if (round % 50 == 0) {
            const Stamps before = Settled(import);
            bool done = false;
            Packages::ImportCmdPackage(&owner, read, [&](const auto&) { done = true; });
            ASSERT_TRUE(Await(done)) << "A package took too long: " << Input(round);
            ASSERT_THAT(Changes(before, Settled(import),
                                [](const QString& path) {
                                    // A sound one may add its table, which has no own symbols.
                                    return path == "data/Commands" || path.startsWith("data/Commands/");
                                }),
                        testing::IsEmpty())
                << Input(round);
            continue;
        }
        QDir().mkpath(target);
        // The room that a restore leaves on the disk, here leaving it only a little more than the ceiling of a
        // package.
        const bool restore = round % 2 == 0;
        const UnpackCeiling ceiling =
            restore
                ? UnpackCeiling{.keepFree =
                                    static_cast<qint64>(std::filesystem::space(target.toStdString()).available) - kMost}
                : UnpackCeiling{.most = kMost};
        // The walk over the scratch tree costs more than the unpacking, so only every tenth round looks there.
        const bool stamped = round % 10 == 1;
        const Stamps before = stamped ? Settled(target) : Stamps();
        bool done = false;
        Archivizer::UnpackArchive(&owner, read, target, {}, Archivizer::UnpackMethod([&](const auto&, FileFault fault) {
            faults[fault] += 1;
            done = true;
        }),
                                  {}, ceiling);
        ASSERT_TRUE(Await(done)) << "An archive took too long: " << Input(round);
        if (stamped) {
            ASSERT_THAT(Changes(before, Settled(target)), testing::IsEmpty()) << Input(round);
        }
        if (!restore) {
            qint64 written = 0;
            IO::ForeachFile(target, [&](const QFileInfo& file) { written += file.size(); });
            ASSERT_LE(written, kMost) << Input(round);
        }
        QDir(target).removeRecursively();
    }
    EXPECT_GT(faults[FileFault::TooLarge], 0);
    EXPECT_GT(faults[FileFault::None], 0);
}

TEST_F(ReadersTest, Databases) {
    const Json sample = sample::Document();
    const QByteArray text = WriteJson(sample);
    int loaded = 0;
    for (int round = 1, rounds = Rounds(300, 100'000); round <= rounds; ++round) {
        watchdog.Begin(round);
        // Damage to the tree, and to the bytes that the reader meets first; as a stored file and as the reply.
        const QByteArray document =
            round % 2 == 0 ? WriteJson(chance.Mutated(chance.Mutated(sample))) : chance.Mutated(text);
        std::ignore = ParseDatabaseReply(document);
        if (auto database = ParseDatabase(document)) {
            Data::Instance()->Load(*std::move(database));
            for (const auto& [id, symbol] : Data::Pictograms()) {
                std::ignore = std::tuple(symbol->GetImage(), symbol->GetParentsPath(), symbol->CountPictograms());
            }
            ++loaded;
        }
    }
    EXPECT_GT(loaded, 0);
}

// A score file is the user's, but anyone may have copied one in: it is read, a result is entered and it is written
// back.
TEST_F(ReadersTest, ScoreFiles) {
    const Json sample = scores::ToJson({{"Ala", "120", " pkt"}, {"Olek", "90", " pkt"}, {"Ewa", "x", ""}});
    const QString file = folder.filePath("scores/level");
    int read = 0;
    for (int round = 1, rounds = Rounds(2'000, 100'000); round <= rounds; ++round) {
        watchdog.Begin(round);
        QDir(QFileInfo(file).absolutePath()).removeRecursively();
        WriteFile(file, round % 2 == 0 ? WriteJson(chance.Mutated(sample)) : chance.Mutated(WriteJson(sample)));
        scores::Table table;
        IO::LoadUserJson(file, [&](const Json& stored) {
            const auto taken = scores::FromJson(stored);
            table = taken.value_or(scores::Table{});
            read += taken.has_value();
            return taken.has_value();
        });
        const GameResult result{.score = 100, .asc = true, .unit = " pkt"};
        if (scores::Qualifies(table, result)) {
            table =
                scores::Insert(std::move(table), {"Nowy", scores::PointsText(result.score), result.unit}, result.asc);
            ASSERT_LE(table.size(), scores::kTableSize) << Input(round);
        }
        ASSERT_EQ(scores::FromJson(scores::ToJson(table)), table) << Input(round);
    }
    EXPECT_GT(read, 0);
}

/// Pictures that someone else made: as a package or a backup carries them, and as the user picks one in the gallery,
/// where the reader tells the format by the content and so meets every decoder that the system has.
class PictureReadersTest : public FakeSystem, public ReadersTest {
protected:
    void Build(Scene& built) override {
        ReadersTest::Build(built);
        built.Add<Native>(Devices());
    }

    /// A small picture in each format that the system writes, and a GIF, which it only reads.
    static QByteArrayList Samples() {
        QImage picture(24, 16, QImage::Format_ARGB32);
        picture.fill(QColor(20, 120, 200, 160));
        QByteArrayList samples{
            QByteArray("GIF89a\x01\0\x01\0\x80\0\0\xFF\xFF\xFF\0\0\0!\xF9\x04\x01\0\0\0\0,\0\0\0\0"
                       "\x01\0\x01\0\0\x02\x02\x44\x01\0;",
                       43)};
        for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            if (picture.save(&buffer, format.constData())) {
                samples.append(buffer.data());
            }
        }
        return samples;
    }
};

TEST_F(PictureReadersTest, Pictures) {
    const QByteArrayList samples = Samples();
    ASSERT_GT(samples.size(), 3);
    ASSERT_FALSE(QImage::fromData(samples.first()).isNull());
    const QString picked = folder.filePath("photos/picked");
    QDir().mkpath(QFileInfo(picked).absolutePath());
    chosen = {picked};
    QMap<bool, int> decoded;
    for (int round = 1, rounds = Rounds(1'000, 100'000); round <= rounds; ++round) {
        watchdog.Begin(round);
        const QByteArray bytes = chance.Mutated(chance.AnyOf(samples));
        decoded[false] += !DecodePicture(bytes).isNull();
        WriteFile(picked, bytes);
        std::optional<QImage> answer;
        Native::LoadImage::FromGallery(&owner, [&](const QImage& image) { answer = image; });
        const auto deadline = Clock::now() + kPerInput;
        while (!answer && Clock::now() < deadline) {
            StepFrames();
        }
        ASSERT_TRUE(answer.has_value()) << "A picture took too long: " << Input(round);
        decoded[true] += !answer->isNull();
        if (round % 500 == 0) {
            // The toasts of pictures that could not be read would otherwise pile up through the run.
            notices.toasts.clear();
        }
    }
    EXPECT_GT(decoded[false], 0);
    EXPECT_GT(decoded[true], 0);
}

class BackupReadersTest : public ReadersTest {
protected:
    BackupReadersTest() { Preferences::SetString("USER_ID", "7"); }

    void Build(Scene& built) override {
        ReadersTest::Build(built);
        built.Add<Backups>();
    }

    /// Restores as the panel does, past the error dialog. None when the input's deadline passed first.
    [[nodiscard]] std::optional<bool> Restore(const QString& path) {
        std::optional<bool> restored;
        Backups::Instance()->Load(path, [&](bool success) { restored = success; });
        const auto deadline = Clock::now() + kPerInput;
        while (!restored && Clock::now() < deadline) {
            StepFrames();
            while (!notices.dialogs.isEmpty()) {
                notices.dialogs.takeFirst().accept();
            }
        }
        return restored;
    }

    /// Until the folder that a restore replaced is gone, which a worker removes.
    [[nodiscard]] bool NothingBesideTheData() const {
        const QString data = QFileInfo(Profile::Paths().data).fileName();
        const auto deadline = Clock::now() + kPerInput;
        while (!QDir(folder.path()).entryList({data + ".*"}, QDir::AllEntries | QDir::Hidden).isEmpty()) {
            if (Clock::now() > deadline) {
                return false;
            }
            StepFrames();
        }
        return true;
    }
};

// A restore takes the backup apart in the staging folder: nothing is written elsewhere unless the data folder is
// swapped whole, with the preferences of its header.
TEST_F(BackupReadersTest, Backups) {
    const QByteArray settings = R"({"InputFields":[{"name":"password","value":""}],"Variants":[]})";
    const QList<std::pair<QString, QByteArray>> files{{"Views/1", "the first board"},
                                                      {"CustomImages/50/-2.jpg", "a photo"},
                                                      {"Config/settings", settings},
                                                      {"../data/Views/2", "beside the staging folder"}};
    const ArchiveHeader sample{Config_OVRA::WriteHeader()};
    ASSERT_EQ(AsText(Member(sample.parameters, "USER_ID")), "7");
    const QString staging = StagingFolderOf(Profile::Paths().data);
    const auto swapped = [](const QString& path) {
        return path == "data" || path.startsWith("data/") || path == "preferences.ini";
    };
    // With a damaged header, or damaged bytes.
    QMap<bool, int> restores;
    for (int round = 1, rounds = Rounds(200, 100'000); round <= rounds; ++round) {
        watchdog.Begin(round);
        const bool header = round % 2 == 0;
        QString read = package;
        if (header) {
            ArchiveHeader damaged{chance.Mutated(sample.parameters)};
            if (!nrbf::Encode(damaged)) {
                // A value that no header can carry.
                continue;
            }
            WriteFile(package, Archive(damaged, files));
        } else {
            read = WriteDamaged(Archive(sample, files));
        }
        const Stamps before = Settled(staging);
        const std::optional<bool> restored = Restore(read);
        ASSERT_TRUE(restored.has_value()) << "A backup took too long: " << Input(round);
        ASSERT_TRUE(NothingBesideTheData()) << Input(round);
        restores[header] += *restored;
        const QStringList changes =
            Changes(before, Settled(staging), *restored ? std::function<bool(const QString&)>(swapped) : nullptr);
        ASSERT_THAT(changes, testing::IsEmpty()) << Input(round);
    }
    EXPECT_GT(restores[true], 0);
    EXPECT_GT(restores[false], 0);
}

}  // namespace
}  // namespace ovra::test
