#include <QTimer>

#include "app/scene/SceneBuilders.h"
#include "communication/board/View_Main.h"
#include "communication/board/View_OneElement.h"
#include "communication/sentence/Favourites.h"
#include "communication/sentence/FavouritesController.h"
#include "communication/sentence/SentenceController.h"
#include "communication/sentence/ShareSentence.h"
#include "communication/sentence/SuggestionsController.h"
#include "communication/sidebook/AdditionalContMW.h"
#include "communication/tileeditor/Controller_PictogramReferenceEditor.h"
#include "data/Data.h"
#include "framework/scene/Async.h"
#include "platform/Allocator.h"
#include "ui/shell/View_LeftMenu.h"
#include "ui/shell/View_Menu.h"

namespace ovra {
namespace {

/// How long the board must have stayed still before the other screens let go of their QML.
constexpr std::chrono::seconds kCalmBeforeRelease{1};
/// Until the items that were let go have been deleted.
constexpr std::chrono::milliseconds kUntilDeleted{100};

void AddSentence(Scene& scene) {
    scene.Add<SuggestionsController>();
    scene.Add<SentenceController>();
    scene.Add<Favourites>(Data::GetCustomData());
    scene.Add<FavouritesController>();
    scene.Add<ShareSentence>();
    scene.Add<AdditionalContMW>();
    scene.Add<Controller_PictogramReferenceEditor>();
}

/// The board is where the day is spent. Once it has stayed still on show for a moment, the screens and panels of the
/// modules that were visited on the way let go of their QML, which they make anew when they are next opened, and the
/// compiled files that nothing uses any more and the freed pages go back too.
void ReleaseOtherScreensOnCalm(View_Main& board, QQuickWindow& window) {
    auto* calm = new QTimer(&board);
    calm->setSingleShot(true);
    calm->setInterval(kCalmBeforeRelease);
    QObject::connect(&window, &QQuickWindow::frameSwapped, calm, qOverload<>(&QTimer::start));
    QObject::connect(calm, &QTimer::timeout, &board, [&board] {
        // A screen that only lent the display to the board, hidden, would come back without what it showed.
        if (!board.IsActive() || View_LeftMenu::Instance()->GetCurrentView() != &board || !LazyItem::ReleaseHidden()) {
            return;
        }
        QTimer::singleShot(kUntilDeleted, &board, [] {
            QQmlEngine& engine = Stage::Instance()->Engine();
            // The script objects of the items hold on to their compiled files until they are collected.
            engine.collectGarbage();
            Stage::Instance()->ForgetCompiledFiles();
            engine.trimComponentCache();
            GiveBackFreedMemory();
        });
        // Again once the workers of the screens have ended, since what each kept for itself is free only then.
        QTimer::singleShot(kUntilDeleted + Async::kIdleWorkerLife, &board, [] { GiveBackFreedMemory(); });
    });
}

void AddBoard(Scene& scene, QQuickWindow& window) {
    scene.Add<View_OneElement>();
    auto& board = scene.Add<View_Main>();
    View_Menu::Instance()->Register(board, {.visibilitySetting = "displayBookInMenu"});
    ReleaseOtherScreensOnCalm(board, window);
}

}  // namespace

void AddCommunication(const SceneContext& context) {
    AddSentence(context.scene);
    AddBoard(context.scene, context.window);
}

}  // namespace ovra
