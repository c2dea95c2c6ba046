import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// One strip of symbols with its heading, the button that chooses them and the one that reads them aloud.
ColumnLayout {
    id: strip

    required property string heading
    required property string icon
    required property string chooseCaption
    // Each {id, name}.
    required property var tiles

    signal choose
    signal read
    signal remove(int index)

    spacing: Theme.gapSmall

    RowLayout {
        spacing: Theme.gap

        Icon { name: strip.icon; size: Theme.icon; color: Theme.accent }
        Label {
            Layout.fillWidth: true
            text: strip.heading
            font.pixelSize: Theme.textLarge
            font.bold: true
            elide: Text.ElideRight
        }
        ActionButton {
            icon: Icons.speak
            caption: Texts.fill(Texts.tr("Czytaj: {0}"), [strip.heading])
            showCaption: false
            onActivated: strip.read()
        }
        ActionButton {
            icon: Icons.add
            caption: strip.chooseCaption
            showCaption: strip.width > Theme.px(600)
            onActivated: strip.choose()
        }
    }

    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: Theme.target + 2 * Theme.gapSmall

        EmptyHint {
            anchors.fill: parent
            padding: Theme.gapSmall
            visible: list.count === 0
            font.pixelSize: Theme.text
            text: Texts.tr("Nie wybrano jeszcze piktogramów.")
        }

        ListView {
            id: list

            anchors { fill: parent; margins: Theme.gapSmall }
            orientation: ListView.Horizontal
            spacing: Theme.gapSmall
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: strip.tiles

            delegate: Selectable {
                id: tile

                required property int index
                required property var modelData

                width: height
                // Qt 6.4's linter does not see this file's ids inside a component.
                height: list.height // qmllint disable unqualified
                name: Texts.fill(Texts.tr("Usuń: {0}"), [modelData.name])
                onActivated: strip.remove(index) // qmllint disable unqualified

                Card {
                    anchors.fill: parent
                    color: tile.pressed ? Theme.accentSoftPressed : tile.hovered ? Theme.accentSoft : Theme.card
                }
                SymbolImage { anchors { fill: parent; margins: Theme.gapSmall } symbolId: tile.modelData.id }
            }
        }
    }
}
