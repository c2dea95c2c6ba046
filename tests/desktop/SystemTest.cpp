/*
 * Tries three small desktop services on real ground: the battery reader on a folder laid out like
 * sysfs, sharing on the application's clipboard, and the file opener with the commands `true` and
 * `false`, whose exit status is all that tells them apart.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "platform/desktop/system/ClipboardSharing.h"
#include "platform/desktop/system/DesktopOpener.h"
#include "platform/desktop/system/SysfsBattery.h"
#include "support/platform/TestBasics.h"

namespace ovra::test {
namespace {

TEST(DesktopSystemTest, OnlyTheComputersOwnBatteriesCount) {
    const QTemporaryDir folder;
    // One file for each attribute, its value ending in a newline as in sysfs.
    const auto supply = [&](const QString& name, const QMap<QString, QByteArray>& attributes) {
        for (const auto& [key, value] : attributes.asKeyValueRange()) {
            WriteFile(folder.filePath(name + '/' + key), value + '\n');
        }
    };
    // Made before any supply exists, so both answers below depend on the folder being read at each
    // question.
    const SysfsBattery battery(folder.path());

    supply("AC", {{"type", "Mains"}});
    supply("mouse", {{"type", "Battery"}, {"scope", "Device"}, {"capacity", "5"}});
    supply("BAT2", {{"type", "Battery"}, {"present", "0"}, {"capacity", "0"}});
    supply("BAT3", {{"type", "Battery"}});
    EXPECT_EQ(battery.ChargePercent(), std::nullopt);

    supply("BAT0", {{"type", "Battery"}, {"capacity", "40"}});
    // 104 counts as 100, so the mean is (40 + 100) / 2 = 70; uncapped it would be 72. The supplies
    // written earlier are still there and must not weigh in.
    supply("BAT1", {{"type", "Battery"}, {"capacity", "104"}});
    EXPECT_EQ(battery.ChargePercent(), 70);
}

TEST(DesktopSystemTest, SharingPutsThePictureAndTheTextOnTheClipboard) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("screenshot.png");
    ClipboardSharing sharing;
    EXPECT_EQ(sharing.ShareImage(path, "tak", {}), Sharing::Outcome::Failed);

    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // JPEG data under a .png name: the picture must still be read.
    ASSERT_TRUE(picture.save(path, "JPEG"));
    EXPECT_EQ(sharing.ShareImage(path, "ja chcę pić", {}), Sharing::Outcome::CopiedToClipboard);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "ja chcę pić");
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), picture.size());
    // The clipboard outlives the test, so it is emptied for the next one.
    QGuiApplication::clipboard()->clear();
}

TEST(DesktopSystemTest, AFileCountsAsOpenedOnlyWhenAProgramTakesIt) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("board.pdf");
    WriteFile(path, "%PDF-1.4\n");
    EXPECT_TRUE(DesktopOpener("true").OpenFile(path, {}));
    EXPECT_FALSE(DesktopOpener("false").OpenFile(path, {})) << "the opener found no program for it";
    EXPECT_FALSE(DesktopOpener(folder.filePath("missing")).OpenFile(path, {})) << "there is no opener";
    // `true` takes anything, so only the missing file can cause this refusal.
    EXPECT_FALSE(DesktopOpener("true").OpenFile(folder.filePath("gone.pdf"), {}));
}

}  // namespace
}  // namespace ovra::test
