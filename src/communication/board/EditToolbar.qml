import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Communication

// The bar of an edit mode: adding and selecting, a title, and then the screen's own EditTools.
Rectangle {
    id: bar

    default property alias tools: row.data
    property alias title: label.text

    signal addRequested
    signal selectAllRequested

    implicitHeight: (row.captioned ? Theme.px(76) : Theme.target) + 2 * Theme.gapSmall
    radius: Theme.radius + Theme.gapSmall
    color: Theme.accentSoft

    RowLayout {
        id: row

        readonly property real room: bar.width
        readonly property bool captioned: room >= Theme.px(800)

        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        spacing: Theme.gapSmall

        EditTool { kind: ActionButton.Primary; icon: Icons.add; caption: Texts.tr("Dodaj"); onActivated: bar.addRequested() }
        EditTool { icon: Icons.selectAll; caption: Texts.tr("Zaznacz wszystko"); onActivated: bar.selectAllRequested() }

        Label {
            id: label

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: Theme.px(36)
            Layout.minimumWidth: Theme.px(24)
            color: Theme.accent
            font.pixelSize: Theme.textLarge
            font.bold: true
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
