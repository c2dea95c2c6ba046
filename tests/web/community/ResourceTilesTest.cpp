/*
 * Checks the objects behind resource, offer and heading tiles: their size text, texts asked for on
 * demand, pictures fetched from a scripted server, and the actions run by clicks. Most tests drive
 * the objects directly through Init, Visible, Invisible and OnClick. The last one also places them
 * in a QML scene and works them through the screen.
 */
#include <QBuffer>
#include <QQmlComponent>

#include "framework/net/ServerManager.h"
#include "settings/language/Lang.h"
#include "support/framework/ScriptedServer.h"
#include "support/ui/ShellBench.h"
#include "ui/controls/Stage.h"
#include "web/community/ResourceTiles.h"
#include "web/community/UniversalBreak.h"

namespace ovra::test {
namespace {

class ResourceTilesTest : public ShellBench {
protected:
    void Build(Scene& built) override {
        ShellBench::Build(built);
        built.Add<ServerManager>(ServiceAccess{server.Url(), "key"});
    }

    // The buffer is not opened here, since QImage::save opens a closed device for writing by
    // itself.
    static QByteArray Png() {
        QImage picture(16, 16, QImage::Format_RGBA8888);
        picture.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        picture.save(&buffer, "PNG");
        return bytes;
    }

    ScriptedServer server;
    // Parent of the tiles. Those made with new are deleted with it at the latest, while those on
    // the stack leave it when their test ends.
    QObject tiles;
};

TEST_F(ResourceTilesTest, SizesAreShownInTheDevicesNumberFormatWhateverTheInterfaceLanguage) {
    // The tests' device writes numbers as C does: a point, where Polish would write a comma.
    const std::tuple<QString, double, QString> cases[] = {
        {"Polish", 0, "0B"},         {"Polish", 1023, "1023B"},
        {"Polish", 2048, "2.00KB"},  {"Polish", 10485760, "10.00MB"},
        {"English", 2048, "2.00KB"}, {"English", 1536 * 1024, "1.50MB"},
    };
    // Each unit is 1024 of the one below it. 1023 stays in bytes without decimals, 2048 / 1024
    // gives 2.00KB, and 1536 * 1024 = 1572864 divided by 1048576 gives 1.50MB.
    for (const auto& [language, bytes, shown] : cases) {
        Lang::SetLanguage(language);
        EXPECT_EQ(ShownSize(bytes), shown) << language.toStdString() << ' ' << bytes;
    }
    UniversalResource tile(&tiles);
    tile.Init("Dom", "2048", {});
    EXPECT_EQ(tile.SizeText(), "2.00KB");
}

TEST_F(ResourceTilesTest, APictureOfItsOwnLastsWhileTheTileIsInViewAndAFailedOneShowsTheLogo) {
    // The tile is given the address without a leading /ruvo/, but the request arrives with it, so
    // the reply is keyed by the full path.
    server.replies["/ruvo/files/icons/a.png"] = {Png()};
    int clicks = 0;
    UniversalResource tile(&tiles);
    tile.Init("Dom", "10", [&] { ++clicks; });
    EXPECT_FALSE(tile.IsPictureEnabled());
    tile.OnClick();
    EXPECT_EQ(clicks, 1);

    tile.LoadTextureUrl("files/icons/a.png");
    tile.Visible();
    ASSERT_TRUE(StepUntil([&] { return tile.HasExternalImage(); }));
    EXPECT_TRUE(tile.IsPictureEnabled());
    EXPECT_EQ(tile.Picture().size(), QSize(16, 16));
    // Leaving the view drops a fetched picture, unlike the icon handed to Init further down, which
    // survives Invisible.
    tile.Invisible();
    EXPECT_TRUE(tile.Picture().isNull());
    EXPECT_FALSE(tile.HasExternalImage());

    UniversalResource missing(&tiles);
    missing.Init("Szkoła", "10", {}, TileSprite::Icon("table"));
    EXPECT_TRUE(missing.IsPictureEnabled());
    missing.Invisible();
    EXPECT_EQ(missing.Icon(), "table") << "a picture that it was given stays";
    // No reply is scripted for this name. The failed fetch ends in the logo, even though the tile
    // had the table icon before.
    missing.LoadTextureUrl("files/icons/gone.png");
    missing.Visible();
    ASSERT_TRUE(StepUntil([&] { return missing.IsLogo(); }));
}

TEST_F(ResourceTilesTest, TextsAskedForAreThereOnlyInView) {
    // Counts how often the title is asked for. "Dom 2" at the end proves that the text is fetched
    // anew on return to view and that reading the title out of view asked nothing, or the number
    // would be 3.
    int asked = 0;
    UniversalResource tile(&tiles);
    tile.Init([&] { return QString("Dom %1").arg(++asked); }, [] { return QString("1B"); }, {});
    EXPECT_EQ(tile.Title(), "Dom 1");
    tile.Invisible();
    EXPECT_EQ(tile.Title(), "");
    EXPECT_EQ(tile.SizeText(), "");
    tile.Visible();
    EXPECT_EQ(tile.Title(), "Dom 2");
    EXPECT_EQ(tile.SizeText(), "1B");
}

TEST_F(ResourceTilesTest, AnOfferAnswersWithItsTwoActionsAndARowWithItsOne) {
    QStringList calls;
    auto* offer = new UniversalYesNo(&tiles);
    offer->Initialize(
        "Obiad", "512", [&] { calls.append("accept"); }, [&] { calls.append("decline"); }, TileSprite::Icon("table"));
    // A click on the offer as a whole runs neither action, so calls holds just the two entries
    // from Accept and Decline.
    offer->OnClick();
    offer->Accept();
    offer->Decline();
    EXPECT_EQ(calls, QStringList({"accept", "decline"}));

    // Made with new because Clear, at the end, is expected to get the heading deleted, which must
    // not happen to an object on the stack.
    auto* heading = new UniversalBreak(&tiles);
    heading->Init("Moje zasoby", [&] { calls.append("row"); });
    EXPECT_FALSE(heading->HasPicture());
    heading->OnClick();
    EXPECT_EQ(calls.last(), "row");

    auto* tile = new UniversalResource(&tiles);
    tile->Init("Dom", "2048", {}, TileSprite::Logo());
    auto* grid = new UniversalResource(&tiles);
    grid->Init("Zwierzęta domowe i ich jedzenie", "10485760", {}, TileSprite::Icon("book"));
    grid->DisplayAsGrid();
    EXPECT_TRUE(grid->IsGrid());

    QQmlComponent preview(&Stage::Instance()->Engine());
    preview.setData(R"(
        import QtQuick
        import Ovra.Ui
        import Ovra.Web

        Surface {
            required property var tiles

            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Theme.ground }
            Flow {
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gap

                ResourceTile { width: Theme.px(520); resource: tiles[0] }
                OfferTile { width: Theme.px(520); choice: tiles[1] }
                BreakRow { width: Theme.px(520); entry: tiles[2] }
                ResourceTile { width: Theme.px(220); resource: tiles[3] }
            }
        })",
                    QUrl("qrc:/TilesPreview.qml"));
    // The QML root declares tiles as required, so the list has to be passed at creation. Its order
    // matters, because the scene picks by index: 0 is the resource, 1 the offer, 2 the heading and
    // 3 the grid tile.
    QObject* shown(
        preview.createWithInitialProperties({{"tiles", QVariant::fromValue(QObjectList{tile, offer, heading, grid})}}));
    ASSERT_NE(shown, nullptr) << preview.errorString().toStdString();
    // A created item is drawn only once it has a parent item in a window, and anchors.fill: parent
    // takes its size from that parent.
    qobject_cast<QQuickItem*>(shown)->setParentItem(Stage::Instance()->LayerItem(Layer::Panel));
    screen.Settle();
    for (const QString name : {"Dom", "Akceptuj: Obiad", "Odrzuć: Obiad", "Moje zasoby"}) {
        EXPECT_NE(screen.Find(name), nullptr) << name.toStdString();
    }
    screen.Tap("Akceptuj: Obiad");
    EXPECT_EQ(calls.last(), "accept");
    EXPECT_EQ(screen.Find("Obiad"), nullptr) << "an offer is answered by its buttons alone";
    screen.Screenshot("community-tiles");

    shown->deleteLater();
    heading->Clear();
    StepFrames(2);
    // deleteLater only posts an event. Sending the deferred deletes here makes sure that they have
    // happened before the children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tiles.findChildren<UniversalBreak*>().size(), 0);
}

}  // namespace
}  // namespace ovra::test
