#include <unistd.h>

#include "data/Data.h"
#include "data/packages/Packages.h"
#include "framework/system/Native.h"
#include "imaging/export/ExportImages.h"
#include "platform/FolderSwap.h"
#include "platform/Profile.h"
#include "support/platform/FakeSystem.h"
#include "support/stress/OwnDisk.h"
#include "support/stress/Stress.h"
#include "support/ui/ShellBench.h"

// What the user saves for use elsewhere, on a disk that is full or read-only: the symbol pack, a board's package and a
// picture for the gallery. Each failure is told, and the last export of each kind stays whole.
namespace ovra::test {
namespace {

class ExportsTest : public FakeSystem, public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<Native>(Devices());
        built.Add<Packages>();
        exporter = &built.Add<ExportImages>(Profile::DataPath("SymbolExport"), *this);
    }

    /// Runs one export and answers whether it reported success; none when it never finished.
    using Export = std::function<std::optional<bool>(ExportsTest&)>;

    [[nodiscard]] static std::optional<bool> Symbols(ExportsTest& test) {
        // A pack that is put in place is shown in the file manager.
        const qsizetype shown = test.openedFiles.size();
        test.exporter->PreparePack();
        if (!StepUntil([&] { return !test.exporter->IsRunning(); })) {
            return std::nullopt;
        }
        return test.openedFiles.size() > shown;
    }

    [[nodiscard]] static std::optional<bool> Package(ExportsTest& test) {
        std::optional<bool> written;
        Packages::ExportDrtPackage(
            &test.owner, Data::CurrentView(), Profile::Paths().downloads + "/board.gzip",
            [&](bool success) { written = success; }, {}, true);
        std::ignore = StepUntil([&] { return written.has_value(); });
        return written;
    }

    [[nodiscard]] static std::optional<bool> Picture(ExportsTest& test) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        std::optional<bool> saved;
        Native::SaveImage::Texture(&test.owner, picture, "board.png", [&](bool success) { saved = success; });
        std::ignore = StepUntil([&] { return saved.has_value(); });
        return saved;
    }

    ExportImages* exporter = nullptr;
};

TEST_F(ExportsTest, AFullOrReadOnlyDiskIsToldAndLeavesTheLastExportWhole) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "Only root may mount a filesystem";
    }
    struct Kind {
        const char* name;
        Export run;
        /// Whether the export tells the user itself; a board's package is written for an upload, whose failure its
        /// caller tells.
        bool tells;
    };
    const QList<Kind> exports{{"symbols", Symbols, true}, {"package", Package, false}, {"picture", Picture, true}};
    OwnDisk disk(folder.path(), "64m");
    ASSERT_TRUE(disk.IsMounted());
    for (const auto& [name, run, tells] : exports) {
        ASSERT_EQ(run(*this), true) << name;
        while (screen.Find("OK")) {
            screen.Tap("OK");
        }
    }

    const QList<OwnDisk::Obstacle> obstacles = disk.Obstacles();
    for (const OwnDisk::Obstacle& obstacle : obstacles) {
        for (const auto& [name, run, tells] : exports) {
            SCOPED_TRACE(std::string(obstacle.name) + ", " + name);
            const auto before = Snapshot(folder.path());
            obstacle.raise();
            EXPECT_EQ(run(*this), false);
            EXPECT_EQ(screen.Shows(obstacle.reason), tells);
            obstacle.lower();
            // What the export had begun to write beside its target is cleared away in the background.
            std::ignore = StepUntil([&] { return Snapshot(folder.path()) == before; });
            EXPECT_TRUE(Snapshot(folder.path()) == before);
            while (screen.Find("OK")) {
                screen.Tap("OK");
            }
        }
    }
}

}  // namespace
}  // namespace ovra::test
