#include "data/Data.h"
#include "data/packages/Packages.h"
#include "framework/archive/Archivizer.h"
#include "support/data/DataBench.h"
#include "support/data/SampleDatabase.h"
#include "support/stress/Stress.h"

// Mutated input to each reader of what other people send. The sanitizers and the bench's log watch for the faults.
namespace ovra::test {
namespace {

class ReadersTest : public DataBench {
protected:
    void Build(Scene& built) override {
        DataBench::Build(built);
        built.Add<Packages>();
    }

    /// Without waiting for real time, as there are very many.
    static void Await(const bool& done) {
        while (!done) {
            StepFrames();
        }
    }

    /// A board with an own symbol, as an archive without gzip.
    ArchiveHeader ExportBoard() {
        const int own = Data::AddPictogram(0);
        Data::GetCurrentView()->AddChild(0, *Data::GetPictogram(own), false);
        bool done = false;
        Packages::ExportDrtPackage(&owner, Data::CurrentView(), package + ".gzip", [&](bool) { done = true; });
        Await(done);
        ArchiveHeader header;
        done = false;
        Archivizer::GetArchiveHeader(&owner, package + ".gzip", {},
                                     [&](auto read) { header = read.value(), done = true; });
        Await(done);
        return header;
    }

    static QByteArray Archive(const ArchiveHeader& header) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << nrbf::Encode(header).value();
        for (const QString path : {"50/-2.jpg", "a/../../b"}) {
            out << static_cast<qint32>(path.size());
            out.writeRawData(reinterpret_cast<const char*>(path.utf16()), static_cast<int>(path.size() * 2));
            out << QByteArray("content");
        }
        return bytes;
    }

    Chance chance;
    QString package = folder.filePath("package");
};

TEST_F(ReadersTest, Nrbf) {
    const QByteArrayList samples{nrbf::Encode(QString("text")), nrbf::Encode(QStringList{"a", "bc"}),
                                 *nrbf::Encode(ArchiveHeader{Json{{"a", "b"}, {"c", 1}, {"d", true}}}),
                                 nrbf::Encode(CacheIndex{1, {"a"}})};
    int read = 0;
    for (int round = Rounds(5'000, 100'000); round > 0; --round) {
        const QByteArray bytes = chance.Mutated(chance.AnyOf(samples));
        read += nrbf::Decode<QString>(bytes) || nrbf::Decode<QStringList>(bytes) ||
                nrbf::Decode<ArchiveHeader>(bytes) || nrbf::Decode<CacheIndex>(bytes);
    }
    EXPECT_GT(read, 0);
}

TEST_F(ReadersTest, Archives) {
    const QByteArray sample = Archive(ArchiveHeader{Json{{"a", "b"}}});
    const QString target = folder.filePath("outer/inner/target");
    for (int round = Rounds(300, 100'000); round > 0; --round) {
        WriteFile(package, chance.Mutated(sample));
        bool done = false;
        Archivizer::UnpackArchive(&owner, package, target, {}, [&](const auto&) { done = true; });
        Await(done);
        QDir(target).removeRecursively();
        ASSERT_EQ(IO::CountFiles(folder.filePath("outer")), 0);
    }
}

TEST_F(ReadersTest, Packages) {
    const ArchiveHeader sample = ExportBoard();
    const QStringList members{"drt", "pics", "imgs"};
    int imported = 0;
    for (int round = Rounds(200, 100'000); round > 0; --round) {
        ArchiveHeader header = sample;
        Json& member = header.parameters[chance.AnyOf(members).toStdString()];
        member = WriteJson(chance.Mutated(Json::parse(member.get<std::string>()))).toStdString();
        WriteFile(package, Archive(header));
        bool done = false;
        Packages::ImportDrtPackage(&owner, package,
                                   [&](const auto& read) { imported += read.has_value(), done = true; });
        Await(done);
        ASSERT_FALSE(QFile::exists(folder.filePath("outside")) || QFile::exists(folder.filePath("b")));
        if (round % 50 == 0) {
            // Or the profile would grow with every import.
            CustomData::ClearCustoms();
            Restart();
        }
    }
    EXPECT_GT(imported, 0);
}

TEST_F(ReadersTest, Databases) {
    const Json sample = sample::Document();
    const QByteArray text = WriteJson(sample);
    int loaded = 0;
    for (int round = Rounds(300, 100'000); round > 0; --round) {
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

}  // namespace
}  // namespace ovra::test
