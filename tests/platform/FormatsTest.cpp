/*
 * Checks the formats that are read and written byte by byte, nrbf messages and WAV sound, and that
 * Shielded turns an exception into a log entry. Several nrbf tests take real output of Encode, cut
 * it at a known place and add handmade records, so that only the part under test differs from a
 * good message. Decode refuses a message by returning no value.
 */
#include <QtEndian>

#include <gmock/gmock.h>

#include "platform/AudioClip.h"
#include "platform/Shielded.h"
#include "platform/nrbf/Nrbf.h"
#include "support/platform/TestBasics.h"

namespace ovra::test {
namespace {

// What Encode puts before the string; the first test compares it byte for byte.
const QByteArray kStreamHeader = QByteArray::fromHex("00 01000000 ffffffff 01000000 00000000");

TEST(NrbfTest, ALoneStringHasThePublishedLayout) {
    // The length counts UTF-8 bytes, not letters: "ż" takes two. The long text below has 40,000
    // bytes, so its length no longer fits in one byte.
    EXPECT_EQ(nrbf::Encode(QString("ż")), kStreamHeader + QByteArray::fromHex("06 01000000 02 c5bc 0b"));
    EXPECT_EQ(nrbf::Decode<QString>(nrbf::Encode(QString(20'000, u'ż'))), QString(20'000, u'ż'));
}

TEST(NrbfTest, ReadsAListWithSpareCapacityAndSharedTexts) {
    const QByteArray list = nrbf::Encode(QStringList{"a", "b"});
    // Everything before the record of the items, so that each case can bring its own items to an
    // otherwise good list.
    const QByteArray head = list.first(list.lastIndexOf('\x11'));
    const auto withItems = [&](const char* hex) { return nrbf::Decode<QStringList>(head + QByteArray::fromHex(hex)); };

    // The second item only refers to the text of the first, and the spare places after them do not
    // come out as items.
    EXPECT_EQ(withItems("11 03000000 04000000 06 05000000 01 78 09 05000000 0d 02 0b"), (QStringList{"x", "x"}));
    EXPECT_FALSE(withItems("11 03000000 ffffff7f 0e ffffff7f 0b"));
    EXPECT_FALSE(withItems("11 03000000 02000000 09 03000000 09 03000000 0b"));
    EXPECT_FALSE(withItems("11 03000000 01000000 0a 0b"));
}

// A run of nulls takes a few bytes and stands for as many values in memory: a message may hold a list's spare
// capacity, not runs that padding makes room for.
TEST(NrbfTest, RunsOfNullsAreBoundedByAShareOfTheBytes) {
    const QByteArray list = nrbf::Encode(QStringList{"a", "b"});
    const QByteArray head = list.first(list.lastIndexOf('\x11'));
    const auto le = [](qint32 value) {
        QByteArray bytes(4, 0);
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    const auto withItems = [&](int words, qint32 nulls, int padding) {
        // The array claims room for the texts and the nulls together, so the counts agree and a
        // refusal can come only from the size of the run.
        QByteArray bytes = head + "\x11" + le(3) + le(words + nulls);
        for (int word = 0; word < words; ++word) {
            bytes += "\x06" + le(10 + word) + QByteArray::fromHex("01 78");
        }
        bytes += "\x0e" + le(nulls);
        // A text that nothing names, only there to make room.
        bytes += "\x06" + le(5);
        // The length goes out seven bits at a time, lowest first, with the top bit set while more
        // follows: 65,536 becomes 80 80 04.
        qint32 length = padding;
        for (; length >= 0x80; length >>= 7) {
            bytes += static_cast<char>(length | 0x80);
        }
        bytes += static_cast<char>(length) + QByteArray(padding, 'x');
        return nrbf::Decode<QStringList>(bytes + "\x0b");
    };
    EXPECT_TRUE(withItems(1'000, 1'048, 0));
    EXPECT_TRUE(withItems(2, 254, 0));
    // The padding makes the message larger than the number of nulls, so a limit of one null for
    // each byte would let this through.
    EXPECT_FALSE(withItems(2, 32 * 1024, 64 * 1024));
}

// Each record takes many times its few bytes in memory, so a header, which has few, may not hold many more.
TEST(NrbfTest, AHeaderHoldsNoMoreRecordsThanItsKeysAndValuesNeed) {
    ArchiveHeader full;
    for (int key = 0; key < 256; ++key) {
        full.parameters["key" + std::to_string(key)] = "value " + std::to_string(key);
    }
    const QByteArray bytes = nrbf::Encode(full).value();
    ASSERT_EQ(nrbf::Decode<ArchiveHeader>(bytes).value().parameters, full.parameters);

    const auto withUnnamedTexts = [&](int count) {
        // The last byte closes the message, so it is taken off to add records and put back after
        // them.
        QByteArray padded = bytes.chopped(1);
        for (qint32 id = 0; id < count; ++id) {
            QByteArray record = QByteArray::fromHex("06 00000000 00");
            // Each record has its own id, far above the number of records in the header, so that a
            // refusal is not caused by a repeated one.
            qToLittleEndian(1'000'000 + id, record.data() + 1);
            padded += record;
        }
        return nrbf::Decode<ArchiveHeader>(padded + "\x0b");
    };
    EXPECT_TRUE(withUnnamedTexts(100));
    EXPECT_FALSE(withUnnamedTexts(5'000));
}

TEST(NrbfTest, RefusesAnotherShapeAndEveryTruncation) {
    // The size needs more than 32 bits, so a value cut to an int would not come back equal.
    const QByteArray bytes = nrbf::Encode(CacheIndex{1LL << 40, {"a", "b"}});
    EXPECT_EQ(nrbf::Decode<CacheIndex>(bytes).value().currentSize, 1LL << 40);
    EXPECT_FALSE(nrbf::Decode<ArchiveHeader>(bytes) || nrbf::Decode<QString>(bytes) ||
                 nrbf::Decode<QStringList>(bytes));
    // Every shorter beginning is tried, from no bytes to all but the last, so each field is cut at
    // some point.
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(nrbf::Decode<CacheIndex>(bytes.first(size))) << size;
    }
}

TEST(ShieldedTest, AnExceptionDoesNotLeaveACallThroughTheMetaObject) {
    struct Throwing : QObject {
        int qt_metacall(QMetaObject::Call, int, void**) override { throw std::runtime_error("broken call"); }
    };
    LogWatcher log;
    Shielded<Throwing> object;

    // An exception that got out of this call would end the test here, before the log is read.
    QMetaObject::metacall(&object, QMetaObject::InvokeMetaMethod, 0, nullptr);

    EXPECT_THAT(log.Take(LogType::Exception), testing::ElementsAre("broken call"));
}

TEST(WavTest, WritesClampedSamplesBehindTheUsualHeader) {
    // One channel at 10,000 samples a second. Full scale is 32,767: 0.5 gives 16,383 with the
    // fraction dropped, -1 gives -32,767, and 7 is clamped to 1.
    const QByteArray wav = EncodeWav({{1, -1, 0.5, 7}, 1, 10'000});
    EXPECT_EQ(wav, "RIFF" + QByteArray::fromHex("2c000000") + "WAVEfmt " +
                       QByteArray::fromHex("10000000 0100 0100 10270000 204e0000 0200 1000") + "data" +
                       QByteArray::fromHex("08000000 ff7f 0180 ff3f ff7f"));
    EXPECT_EQ(DecodeWav(wav).value().Frames(), 4);
    // The first is as long as a whole header but has none of its marks; the second ends inside the
    // header.
    EXPECT_FALSE(DecodeWav(QByteArray(44, 0)) || DecodeWav(wav.first(30)));
}

}  // namespace
}  // namespace ovra::test
