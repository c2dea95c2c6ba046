import QtQuick
import Ovra.Ui
import Ovra.Communication

DialogFrame {
    id: frame

    required property PopUpMicrophone dialog

    title: dialog.title
    icon: Icons.microphone
    tint: dialog.recording ? Theme.danger : Theme.accent

    Column {
        width: parent.width
        spacing: Theme.gap

        Label {
            width: parent.width
            text: frame.dialog.timerText
            color: frame.dialog.recording ? Theme.danger : Theme.inkSoft
            font.pixelSize: Theme.px(56)
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }

        Rectangle {
            width: parent.width
            height: Theme.px(16)
            radius: height / 2
            color: Theme.sunken

            Rectangle { width: parent.width * frame.dialog.progress; height: parent.height; radius: parent.radius; color: Theme.danger }
        }
    }

    buttons: [
        DialogButton { icon: Icons.close; caption: Texts.tr("Anuluj"); onActivated: frame.dialog.Disable() },
        DialogButton {
            kind: ActionButton.Primary
            icon: frame.dialog.recording ? Icons.stop : Icons.microphone
            caption: frame.dialog.recording ? Texts.tr("Zatrzymaj") : Texts.tr("Nagrywaj")
            onActivated: frame.dialog.recording ? frame.dialog.Stop() : frame.dialog.Record()
        }
    ]
}
