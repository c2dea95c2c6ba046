import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// A text bubble of the older conversation view, or one that carries a table: received ones on the right.
Item {
    id: unit

    required property MessageUnit unit
    // The symbol of a shared table's first entry, when there is one.
    property var imageID: undefined

    implicitHeight: card.implicitHeight

    Selectable {
        id: card

        anchors.right: unit.unit.received ? parent.right : undefined
        width: Math.min(implicitWidth, unit.width * 0.75)
        implicitWidth: layout.implicitWidth + 2 * Theme.gap
        implicitHeight: layout.implicitHeight + 2 * Theme.gapSmall
        name: unit.unit.message
        onActivated: unit.unit.OnClick()

        Card {
            anchors.fill: parent
            color: card.pressed ? Theme.accentSoftPressed : unit.unit.received ? Theme.card : Theme.accentSoft
        }

        RowLayout {
            id: layout

            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: Theme.gapSmall; bottomMargin: Theme.gapSmall }
            spacing: Theme.gap

            SymbolImage {
                Layout.preferredWidth: Theme.target
                Layout.preferredHeight: Theme.target
                visible: unit.imageID !== undefined
                symbolId: unit.imageID ?? 0
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Label { Layout.fillWidth: true; text: unit.unit.message }
                Label {
                    Layout.fillWidth: true
                    text: unit.unit.date
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textSmall
                }
            }
        }
    }
}
