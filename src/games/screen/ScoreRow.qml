import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// One place of a score table: the place, the name, and the score with its unit.
RowLayout {
    id: row

    required property var modelData

    spacing: Theme.gap

    Label {
        Layout.preferredWidth: Theme.px(40)
        text: row.modelData.place
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignRight
    }
    Label {
        Layout.fillWidth: true
        text: row.modelData.none ? Texts.tr("Brak") : row.modelData.nickName
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
    Label {
        text: row.modelData.points + row.modelData.unit
        textFormat: Text.PlainText
        font.bold: true
    }
}
