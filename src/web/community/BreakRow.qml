import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// A row with a title, a picture when it has one, and what a tap does.
Selectable {
    id: row

    required property UniversalBreak entry

    name: entry.title
    implicitHeight: Math.max(Theme.target, title.implicitHeight + 2 * Theme.gapSmall)
    implicitWidth: Theme.px(240)
    onActivated: entry.OnClick()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: row.pressed ? Theme.accentSoftPressed : row.hovered ? Theme.accentSoft : "transparent"
    }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        TilePicture {
            Layout.preferredWidth: Theme.icon + Theme.gapSmall
            Layout.preferredHeight: Layout.preferredWidth
            visible: row.entry.hasPicture
            icon: row.entry.icon
            logo: row.entry.logo
            // Qt 6.4's linter does not know QImage, which the item takes as it is.
            image: row.entry.picture // qmllint disable type
        }
        Label {
            id: title

            Layout.fillWidth: true
            text: row.entry.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font { pixelSize: Theme.textLarge; bold: true }
        }
    }
}
