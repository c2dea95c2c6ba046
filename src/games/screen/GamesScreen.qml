import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Games

// The games: first their list, then one game's description, levels and best ten.
ScreenPage {
    id: page

    required property View_Entertaiment view

    GridLayout {
        id: list

        anchors.fill: parent
        anchors.margins: Theme.compact ? Theme.gap : Theme.gapLarge
        visible: page.view.game < 0
        columns: Math.max(1, Math.min(repeater.count, Math.floor(width / Theme.px(260))))
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        Repeater {
            id: repeater

            model: page.view.games

            GameTile {
                required property int index

                Layout.fillWidth: true
                Layout.fillHeight: true
                // Qt 6.4's linter does not see this file's ids inside a delegate.
                onActivated: page.view.OpenSelfInfo(index) // qmllint disable unqualified
            }
        }
    }

    GameInfo {
        anchors.fill: parent
        anchors.margins: Theme.compact ? Theme.gap : Theme.gapLarge
        visible: page.view.game >= 0
        view: page.view
    }
}
