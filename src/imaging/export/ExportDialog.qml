import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Imaging

// How far the symbol export has come, with the way to stop it.
DialogFrame {
    id: frame

    required property ExportImages exporter
    readonly property real part: exporter.total > 0 ? exporter.done / exporter.total : 0

    title: Texts.tr("Eksport symboli")
    icon: Icons.download
    buttons: [
        DialogButton { icon: Icons.close; caption: Texts.tr("Anuluj"); onActivated: frame.exporter.Cancel() }
    ]

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: Texts.fill(Texts.tr("Zapisuję obrazki symboli: {0} z {1}"), [frame.exporter.done, frame.exporter.total])
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.gap
            radius: height / 2
            color: Theme.accentSoft
            Accessible.role: Accessible.ProgressBar
            Accessible.name: Texts.tr("Eksport symboli")

            Rectangle {
                width: parent.width * frame.part
                height: parent.height
                radius: parent.radius
                color: Theme.accent
            }
        }
    }
}
