import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// A title and a text, and a send button that asks which friend the message goes to.
ScreenPage {
    id: page

    required property View_SendMessage view

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gap, Theme.px(760))
        height: Math.min(parent.height - 2 * Theme.gap, content.implicitHeight + 2 * Theme.gap)
        radius: Theme.radiusLarge

        ColumnLayout {
            id: content

            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            InputField {
                Layout.fillWidth: true
                placeholder: Texts.tr("Tytuł")
                scanOrder: Selectable.ScanContent
                text: page.view.title
                onEdited: page.view.title = text
            }
            InputField {
                Layout.fillWidth: true
                placeholder: Texts.tr("Treść wiadomości")
                scanOrder: Selectable.ScanContent
                text: page.view.message
                onEdited: page.view.message = text
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: Theme.gap

                DialogButton {
                    icon: Icons.back
                    caption: Texts.tr("Wróć")
                    onActivated: page.view.Back()
                }
                DialogButton {
                    icon: Icons.send
                    caption: Texts.tr("Wyślij")
                    scanOrder: Selectable.ScanAction
                    onActivated: page.view.Accept()
                }
            }
        }
    }
}
