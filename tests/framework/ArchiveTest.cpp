/*
 * Builds archives byte by byte and compares them with what the packer writes and the unpacker
 * accepts, with the system's gzip as the independent judge. An archive is a header length, the
 * header, and then one record after another, all of it usually inside one gzip stream. Packing and
 * unpacking answer through callbacks, so the fixture steps its loop until the answer is there.
 * Most cases concern what must not reach the disk: paths outside the target, parts of damaged
 * files, and more data than a ceiling allows.
 */
#include <filesystem>

#include <QBuffer>
#include <QtEndian>

#include "framework/archive/Archivizer.h"
#include "framework/archive/ZipTool.h"
#include "support/framework/FrameworkBench.h"
#include "support/framework/HostileArchives.h"
#include "support/platform/Tools.h"

namespace ovra::test {
namespace {

// Four bytes, lowest first: 3 becomes 03 00 00 00.
QByteArray Length(qint32 value) {
    QByteArray bytes(4, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The path's length counts UTF-16 units, not bytes, while the content's length counts bytes.
// "Views/z/ż" is written as 9 and takes 18 bytes.
QByteArray Record(const QString& path, const QByteArray& content) {
    return Length(path.size()) + QByteArray(reinterpret_cast<const char*>(path.utf16()), path.size() * 2) +
           Length(content.size()) + content;
}

class ArchiveTest : public FrameworkBench {
protected:
    bool Pack(const std::optional<ArchiveHeader>& withHeader, const QStringList& parts) {
        std::optional<bool> packed;
        Archivizer::PackArchive(&owner, withHeader, source, parts, archive, {},
                                [&](bool success) { packed = success; });
        EXPECT_TRUE(StepUntil([&] { return packed.has_value(); }));
        return packed.value_or(false);
    }

    // Gives the fault beside the header. The explicit UnpackMethod selects the callback with two
    // arguments; Unpack below passes one that takes the header alone.
    std::pair<std::optional<ArchiveHeader>, FileFault> UnpackWithin(const UnpackCeiling& ceiling) {
        std::optional<std::pair<std::optional<ArchiveHeader>, FileFault>> answer;
        Archivizer::UnpackArchive(
            &owner, archive, target, {},
            Archivizer::UnpackMethod([&](auto read, FileFault fault) { answer.emplace(read, fault); }), {}, ceiling);
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
        return answer.value_or(std::pair(std::nullopt, FileFault::None));
    }

    std::optional<ArchiveHeader> Unpack(const Archivizer::HeaderCondMeth& rejects = {}) {
        // The outer optional tells whether an answer came, the inner one whether it held a header.
        std::optional<std::optional<ArchiveHeader>> answer;
        Archivizer::UnpackArchive(
            &owner, archive, target, {}, [&](auto read) { answer.emplace(read); }, rejects);
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
        return answer.value_or(std::nullopt);
    }

    QString source = folder.filePath("source");
    // One level below `deep`, so a file that climbs out with ".." lands where a count of `deep`
    // finds it.
    QString target = folder.filePath("deep/target");
    QString archive = folder.filePath("package.gzip");
    ArchiveHeader header{Json{{"name", "Żółw"}, {"version", 84}, {"empty", ""}}};
    // Initialised from `header`, so it must stay declared after it.
    QByteArray headerBytes = Length(nrbf::Encode(header)->size()) + *nrbf::Encode(header);
};

TEST_F(ArchiveTest, WritesTheBytesThatGzipReadsBack) {
    WriteFile(source + "/Views/1", "one");
    WriteFile(source + "/Views/z/ż", "deep");
    WriteFile(source + "/empty", "");

    ASSERT_TRUE(Pack(std::nullopt, {"Views", "", "absent", "empty"}));

    // Length(0) stands for no header. The empty and the absent part add nothing, and the files of
    // a subfolder come before those of the folder itself.
    EXPECT_EQ(RunTool("gzip", {"-d"}, ReadFile(archive)),
              Length(0) + Record("Views/z/ż", "deep") + Record("Views/1", "one") + Record("empty", ""));
}

TEST_F(ArchiveTest, ReadsWhatGzipWroteAndAPlainArchiveOfTheSameName) {
    const QByteArray large(300'000, 'x');
    // The backslash must become a folder separator, the two paths that lead outside are passed
    // over, and the two last bytes, too few for a length, end the archive without a failure.
    const QByteArray plain = headerBytes + Record("a\\b", large) + Record("../up", "x") + Record("/root", "x") + "\1\2";
    for (const QByteArray& bytes : {RunTool("gzip", {}, plain), plain}) {
        // Without this the second round could pass on the files of the first.
        IO::Remove({target});
        WriteFile(archive, bytes);

        EXPECT_EQ(Unpack().value_or(ArchiveHeader()).parameters, header.parameters);

        EXPECT_TRUE(ReadFile(target + "/a/b") == large);
        EXPECT_EQ(IO::CountFiles(folder.filePath("deep")), 1);
    }
}

TEST_F(ArchiveTest, ARejectedOrDamagedArchiveAnswersNoneAndLeavesNoPartOfAFile) {
    const QByteArray good = RunTool("gzip", {}, headerBytes + Record("file", QByteArray(1000, 'x')));
    WriteFile(archive, good);
    EXPECT_FALSE(Unpack([](const Json& parameters) { return parameters.contains("name"); }));

    // Cutting the last four bytes leaves a record that ends after its path, with no content
    // length.
    const QByteArray path = Record("file", "").chopped(4);
    // Nothing at all, lengths that are negative or go beyond the data, a record cut at each of its
    // steps, and a gzip stream without its end.
    for (const QByteArray& bytes :
         {QByteArray(), Length(0x7FFFFFFF), Length(3) + "abc", headerBytes + Length(-1),
          headerBytes + Length(0x7FFFFFFF), headerBytes + path, headerBytes + path + Length(-5),
          headerBytes + path + Length(0x7FFFFFFF) + "short", good.chopped(20)}) {
        WriteFile(archive, bytes);
        EXPECT_FALSE(Unpack()) << bytes.toHex().toStdString();
    }
    EXPECT_EQ(IO::CountFiles(target), 0);

    // The last eight bytes of a gzip file are its checksum and size. The content is whole here,
    // and only the check fails.
    WriteFile(archive, good.chopped(8) + "badcheck");
    EXPECT_FALSE(Unpack());
}

TEST_F(ArchiveTest, AHeaderThatNamesOneTextOverAndOverIsADamagedOne) {
    const QString text(4'000, u'x');
    const QByteArray hostile = SharedTextHeader(256, text);
    // The 256 keys share one text, so under 8,000 bytes would unfold into 256 * 4,000 = 1,024,000
    // characters.
    ASSERT_LT(hostile.size(), 8'000);
    EXPECT_FALSE(nrbf::Decode<ArchiveHeader>(hostile));
    // A real header may share a value or two, and has up to as many keys as a reader takes.
    const auto few = nrbf::Decode<ArchiveHeader>(SharedTextHeader(3, text));
    ASSERT_TRUE(few);
    EXPECT_EQ(few->parameters.value("k2", ""), text.toStdString());
    const auto most = nrbf::Decode<ArchiveHeader>(SharedTextHeader(256, "ab"));
    ASSERT_TRUE(most);
    EXPECT_EQ(most->parameters.size(), 256);
    EXPECT_EQ(most->parameters.value("k255", ""), "ab");

    WriteFile(archive, ZeroArchive(hostile, {{"file", 10}}));
    EXPECT_FALSE(Unpack());
    EXPECT_EQ(IO::CountFiles(folder.filePath("deep")), 0);
}

TEST_F(ArchiveTest, UnpackingStopsAtItsCeilingAndLeavesNoPartOfAFile) {
    WriteFile(archive, ZeroArchive(*nrbf::Encode(header), {{"a", 600'000}, {"b", 600'000}, {"c", 64 << 20}}));
    ASSERT_LT(QFileInfo(archive).size(), 200'000);

    // The ceiling is 1,048,576 bytes: `a` fits with 600,000, and `b` would make it 1,200,000.
    const auto [kept, tooLarge] = UnpackWithin({.most = 1 << 20});
    EXPECT_FALSE(kept);
    EXPECT_EQ(tooLarge, FileFault::TooLarge);
    // What was whole before the ceiling stays, for the caller to clear with the rest of its folder.
    EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList{"a"});

    IO::Remove({target});
    // space() needs a path that exists.
    QDir().mkpath(target);
    const auto room = static_cast<qint64>(std::filesystem::space(target.toStdString()).available);
    // Asks to keep 1 GiB more than is free now, so not even the first file fits, and a little
    // space freed meanwhile does not change that.
    const auto [noHeader, noRoom] = UnpackWithin({.keepFree = room + (qint64{1} << 30)});
    EXPECT_FALSE(noHeader);
    EXPECT_EQ(noRoom, FileFault::NoRoom);
    EXPECT_EQ(IO::CountFiles(target), 0);

    // 2,097,152 bytes take `a` and `b` but not `c`. The next ceiling, 69,206,016, takes all three,
    // which come to 68,308,864.
    EXPECT_EQ(UnpackWithin({.most = 2 << 20}).second, FileFault::TooLarge);
    EXPECT_EQ(UnpackWithin({.most = 66 << 20, .keepFree = 1}).first.value().parameters, header.parameters);
}

TEST_F(ArchiveTest, WhatIsUnpackedIsTheUsersAlone) {
    WriteFile(archive, ZeroArchive(*nrbf::Encode(header), {{"folder/file", 10}}));
    ASSERT_TRUE(Unpack());
    const auto mode = [](const QString& path) {
        return std::filesystem::status(path.toStdString()).permissions() & std::filesystem::perms::all;
    };
    using enum std::filesystem::perms;
    // Compared for equality, so a single right for the group or for others fails the test.
    EXPECT_EQ(mode(target + "/folder/file"), owner_read | owner_write);
    EXPECT_EQ(mode(target + "/folder"), owner_all);
}

TEST_F(ArchiveTest, AFailedPackKeepsTheExistingFile) {
    WriteFile(archive, "precious");
    // The array as a header value makes the pack fail, after the target file's name is already
    // known.
    EXPECT_FALSE(Pack(ArchiveHeader{Json{{"nested", Json::array()}}}, {}));
    EXPECT_EQ(ReadFile(archive), "precious");
    EXPECT_EQ(log.Take(LogType::Error).size(), 1);
}

TEST_F(ArchiveTest, ZipToolPacksFlatAndUnpacksInsideItsFolder) {
    WriteFile(source + "/Views/1", "one");
    WriteFile(source + "/Views/deeper/2", "two");
    bool zipped = false;
    ZipTool::Zip(&owner, archive, source, {"Views", "../source/Views/1"}, [&](bool success) { zipped = success; });
    ASSERT_TRUE(StepUntil([&] { return zipped; }));

    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ArchiveInput stream(file, true);
    // Each call unpacks one file, and false ends the loop.
    while (ZipTool::DecompressFile(target, stream)) {
    }

    EXPECT_EQ(ReadFile(target + "/1"), "one");
    // Only `1` is there, without its folder: `deeper/2` was not packed, and the path through ".."
    // put nothing beside the target.
    EXPECT_EQ(IO::CountFiles(folder.filePath("deep")), 1);
}

}  // namespace
}  // namespace ovra::test
