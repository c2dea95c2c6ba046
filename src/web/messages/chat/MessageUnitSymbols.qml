import QtQuick
import Ovra.Ui
import Ovra.Web

// A bubble of symbols of the older conversation view. A tap on one shows it enlarged and reads its name.
Item {
    id: unit

    required property MessageUnit_Pictogram unit

    implicitHeight: card.height

    Card {
        id: card

        anchors.right: unit.unit.received ? parent.right : undefined
        width: Math.min(symbols.implicitWidth + 2 * Theme.gapSmall, unit.width * 0.75)
        height: symbols.implicitHeight + date.implicitHeight + 3 * Theme.gapSmall
        color: unit.unit.received ? Theme.card : Theme.accentSoft

        Flow {
            id: symbols

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall }
            spacing: Theme.gapSmall

            Repeater {
                model: unit.unit.pictograms

                SymbolTile {
                    required property int modelData

                    width: Theme.px(60)
                    height: width
                    symbolId: modelData
                    // Qt 6.4's linter does not see this file's ids inside a component.
                    onActivated: unit.unit.OnClickMethod(modelData) // qmllint disable unqualified
                }
            }
        }
        Label {
            id: date

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
            text: unit.unit.date
            color: Theme.inkSoft
            font.pixelSize: Theme.textSmall
        }
    }
}
