/*
 * Prints the board to PDF in three languages and window sizes and renders each file back to an
 * image with pdftoppm, to show that the page does not depend on the window.
 */
#include "settings/language/Lang.h"
#include "support/journeys/Journey.h"
#include "support/platform/Tools.h"

namespace ovra::test {
namespace {

using PrintJourney = Journey;

TEST_F(PrintJourney, TheBoardPrintsFromAWindowOfAnySize) {
    LaunchAtHome();
    Tap("Książka komunikacyjna");
    const std::pair<QString, QSize> cases[] = {
        {"Polish", {1280, 800}}, {"German", {800, 480}}, {"Ukrainian", {480, 800}}};
    for (const auto& [language, size] : cases) {
        Lang::SetLanguage(language);
        Screen().Resize(size);
        Tap("Narzędzia");
        Tap("Drukuj do PDF");
        Tap("Utwórz PDF");
        Tap("Otwórz PDF");
        Screen().Screenshot("print-" + language);
        Tap("Zamknij");

        ASSERT_FALSE(system.openedFiles.isEmpty());
        // Taking the entry out of the list makes the next round's assertion prove that another
        // file was opened.
        const QString file = system.openedFiles.takeLast().path;
        const QImage page = QImage::fromData(RunTool("pdftoppm", {"-png", "-r", "72", "-singlefile", file}));
        // At 72 dpi one pixel is one point.
        EXPECT_EQ(page.size(), QSize(1019, 720));
        EXPECT_FALSE(page.allGray());
    }
}

}  // namespace
}  // namespace ovra::test
