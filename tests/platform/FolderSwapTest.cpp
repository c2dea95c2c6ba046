/*
 * Checks that a prepared folder replaces the current one whole, even when the swap is cut short.
 * ReplaceFolder puts "data.staging" in the place of "data", and FinishFolderReplacement settles
 * whatever an interrupted swap has left. The tests write the same content at two depths and then
 * check which version is held and that no helper folder remains beside it.
 */
#include <thread>

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/FolderSwap.h"
#include "support/platform/TestBasics.h"

namespace ovra::test {
namespace {

class FolderSwapTest : public testing::Test {
protected:
    [[nodiscard]] QString Path(const QString& name) const { return root.filePath(name); }
    // Two files at different depths get the same content, so Held can tell a folder assembled from
    // two versions and report "a mix".
    void Put(const QString& folder, const QByteArray& content) const {
        WriteFile(Path(folder + "/file"), content);
        WriteFile(Path(folder + "/inner/file"), content);
    }
    /// What the folder holds, or "none".
    [[nodiscard]] QByteArray Held(const QString& folder) const {
        if (!QFileInfo::exists(Path(folder))) {
            return "none";
        }
        const QByteArray content = ReadFile(Path(folder + "/file"));
        return ReadFile(Path(folder + "/inner/file")) == content ? content : "a mix";
    }
    [[nodiscard]] QStringList Entries() const {
        return QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    QTemporaryDir root;
};

TEST_F(FolderSwapTest, TheStagedFolderTakesThePlaceOfTheOldOneWhole) {
    Put("data", "old");
    Put("data.staging", "new");
    ASSERT_TRUE(ReplaceFolder(Path("data")));
    EXPECT_EQ(Held("data"), "new");
    EXPECT_EQ(Entries(), QStringList{"data"});
}

TEST_F(FolderSwapTest, AFailedSwapLeavesTheOldFolder) {
    Put("data", "old");
    // No staged folder was put there, so there is nothing to swap in, and the old one must not
    // have been moved away.
    const WriteResult result = ReplaceFolder(Path("data"));
    EXPECT_FALSE(result);
    EXPECT_EQ(Held("data"), "old");
    EXPECT_EQ(Entries(), QStringList{"data"});
}

// As a restore does it: the replaced folder is removed on a worker, and the next restore may come before it is gone.
TEST_F(FolderSwapTest, ASwapFindsItsPlaceFreeWhileTheLastReplacedFolderIsStillBeingRemoved) {
    // Many files make a removal slow enough to be still running when the next round begins.
    for (int file = 0; file < 300; ++file) {
        WriteFile(Path(QString("data/many/%1").arg(file)), "old");
    }
    std::vector<std::jthread> removals;
    for (int round = 0; round < 20; ++round) {
        Put("data.staging", QByteArray::number(round));
        // The second argument is handed the removal as a function. Running it on a thread lets the
        // call return while the old folder is still there, so the next swap needs another place
        // for its own.
        const WriteResult result =
            ReplaceFolder(Path("data"), [&](std::function<void()> remove) { removals.emplace_back(remove); });
        ASSERT_TRUE(result) << round << ": " << result.error.toStdString();
        EXPECT_EQ(Held("data"), QByteArray::number(round));
        // The next folder to replace is as large as the first.
        for (int file = 0; file < 300; ++file) {
            WriteFile(Path(QString("data/many/%1").arg(file)), "old");
        }
    }
    // Destroying a jthread waits for it to end, so after this line every removal is over and the
    // entries can be checked.
    removals.clear();
    EXPECT_EQ(Entries(), QStringList{"data"});
}

// Each state that a kill can leave behind, in the order of the swap's steps.
TEST_F(FolderSwapTest, ASwapCutShortIsFinishedOrUndoneAtTheNextStart) {
    // While "data" is still in place the old version wins, even over a ready one. Once it has been
    // moved to "data.replaced", a ready folder is put in its place, and with none the old one is
    // moved back. The numbered folder is only a leftover to remove.
    const struct {
        QStringList folders;
        QByteArray result;
    } cases[] = {
        {{"data", "data.staging"}, "old"},  {{"data", "data.ready"}, "old"}, {{"data.replaced", "data.ready"}, "new"},
        {{"data", "data.replaced"}, "new"}, {{"data.replaced"}, "old"},      {{"data", "data.replaced.3"}, "old"},
    };
    for (const auto& [folders, result] : cases) {
        for (const QString& folder : folders) {
            // "data" holds the new version only when "data.replaced" stands beside it, which means
            // the swap had already happened. The name must match exactly, so beside
            // "data.replaced.3" it is still the old one.
            const bool isNew = folder != "data.replaced" && (folder != "data" || folders.contains("data.replaced"));
            Put(folder, isNew ? "new" : "old");
        }
        FinishFolderReplacement(Path("data"));
        EXPECT_EQ(Held("data"), result) << folders.join(", ").toStdString();
        EXPECT_EQ(Entries(), QStringList{"data"}) << folders.join(", ").toStdString();
        // Each case starts from an empty root, or files of the last one would mix with the next.
        QDir(Path("data")).removeRecursively();
    }
}

}  // namespace
}  // namespace ovra::test
