import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// One message on one line: who sent it, what it says and the day it came.
Selectable {
    id: line

    required property UniversalMessage modelData

    name: modelData.from + ": " + modelData.text
    implicitHeight: Math.max(Theme.target, layout.implicitHeight + 2 * Theme.gapSmall)
    Accessible.role: Accessible.ListItem
    onActivated: modelData.OnClick()

    Card {
        anchors.fill: parent
        color: line.pressed ? Theme.accentSoftPressed : line.hovered ? Theme.accentSoft : Theme.card
    }

    RowLayout {
        id: layout

        anchors { fill: parent; margins: Theme.gapSmall; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        Label { text: line.modelData.from; textFormat: Text.PlainText; font.bold: true }
        Label { Layout.fillWidth: true; text: line.modelData.text; textFormat: Text.PlainText; elide: Text.ElideRight }
        Label {
            text: line.modelData.today ? Texts.tr("Dzisiaj") : line.modelData.dayMonth
            color: Theme.inkSoft
            font.pixelSize: Theme.textSmall
        }
    }
}
