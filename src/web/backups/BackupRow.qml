import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// One backup: its file and when it was made, and the two things to do with it.
Rectangle {
    id: row

    required property BackupElement modelData
    readonly property string when: modelData.dateText.replace("\n", " ")

    height: layout.implicitHeight + 2 * Theme.gapSmall
    radius: Theme.radius
    color: Theme.ground
    Accessible.role: Accessible.ListItem
    Accessible.name: modelData.title + " " + when

    RowLayout {
        id: layout

        anchors { fill: parent; margins: Theme.gapSmall; leftMargin: Theme.gap }
        spacing: Theme.gap

        Icon { name: Icons.backup; visible: !Theme.compact }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: row.modelData.title
                textFormat: Text.PlainText
                // Every name begins alike: what tells two apart is at its end.
                wrapMode: Text.NoWrap
                elide: Text.ElideMiddle
                font.bold: true
            }
            Label {
                Layout.fillWidth: true
                text: row.modelData.dateText
                textFormat: Text.PlainText
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
            }
        }
        ActionButton {
            icon: Icons.restore
            caption: Texts.tr("Przywróć")
            showCaption: !Theme.compact
            name: caption + ": " + row.when
            onActivated: row.modelData.Load()
        }
        ActionButton {
            kind: ActionButton.Danger
            icon: Icons.remove
            caption: Texts.tr("Usuń")
            showCaption: !Theme.compact
            name: caption + ": " + row.when
            onActivated: row.modelData.Delete()
        }
    }
}
