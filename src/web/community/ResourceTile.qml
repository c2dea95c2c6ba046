import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// A resource as a wide row of a list or as a square cell of a grid: its picture, its name and its size. It holds its
// picture while it is made, which a list does only for the rows in view.
Item {
    id: tile

    required property UniversalResource resource
    // Buttons that a variant puts after the texts, in place of a tap on the whole tile.
    default property alias extra: tools.data
    property bool tappable: true
    readonly property bool grid: resource.grid

    implicitHeight: grid ? implicitWidth : Math.max(Theme.target, row.implicitHeight) + 2 * Theme.gapSmall
    implicitWidth: Theme.px(220)
    Component.onCompleted: resource.Visible()
    Component.onDestruction: resource.Invisible()

    Card {
        anchors.fill: parent
        color: face.pressed ? Theme.accentSoftPressed : face.hovered ? Theme.accentSoft : Theme.card
    }
    Selectable {
        id: face

        anchors.fill: parent
        visible: tile.tappable
        name: tile.resource.title
        scanOrder: Selectable.ScanContent
        onActivated: tile.resource.OnClick()
    }

    GridLayout {
        id: row

        anchors { fill: parent; margins: Theme.gapSmall }
        flow: tile.grid ? GridLayout.TopToBottom : GridLayout.LeftToRight
        columnSpacing: Theme.gap
        rowSpacing: Theme.gapSmall

        TilePicture {
            Layout.preferredWidth: tile.grid ? row.width : Theme.target
            Layout.minimumWidth: tile.grid ? 0 : Theme.target
            Layout.preferredHeight: tile.grid ? row.height - texts.implicitHeight - row.rowSpacing : Theme.target
            Layout.alignment: Qt.AlignHCenter
            visible: tile.resource.pictureEnabled
            scale: tile.resource.pictureScale
            icon: tile.resource.icon
            logo: tile.resource.logo
            // Qt 6.4's linter does not know QImage, which the item takes as it is.
            image: tile.resource.picture // qmllint disable type
        }
        ColumnLayout {
            id: texts

            Layout.fillWidth: true
            Layout.fillHeight: !tile.grid
            // The name gives way to the picture and the buttons.
            Layout.preferredWidth: 1
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: tile.resource.title
                textFormat: Text.PlainText
                horizontalAlignment: tile.grid ? Text.AlignHCenter : Text.AlignLeft
                elide: Text.ElideRight
                maximumLineCount: 2
                wrapMode: Text.Wrap
                font.bold: true
            }
            Label {
                Layout.fillWidth: true
                text: tile.resource.sizeText
                textFormat: Text.PlainText
                horizontalAlignment: tile.grid ? Text.AlignHCenter : Text.AlignLeft
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
            }
        }
        RowLayout {
            id: tools

            Layout.alignment: Qt.AlignCenter
            spacing: Theme.gapSmall
            visible: children.length > 0
        }
    }
}
