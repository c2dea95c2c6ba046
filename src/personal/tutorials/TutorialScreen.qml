import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Personal

// Lies under the list of clips, and brings it back when it was closed some other way.
ScreenPage {
    id: page

    required property Tutorial view

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gapLarge, Theme.px(640))
        spacing: Theme.gapLarge

        Icon { Layout.alignment: Qt.AlignHCenter; name: Icons.video; size: Theme.px(96); color: Theme.accent }
        EmptyHint {
            Layout.fillWidth: true
            text: page.view.empty ? Texts.tr("Nie ma jeszcze żadnych poradników.")
                                  : Texts.tr("Poradniki pokazują, jak pracować z aplikacją.")
            wrapMode: Text.WordWrap
        }
        ActionButton {
            Layout.alignment: Qt.AlignHCenter
            icon: Icons.video
            caption: Texts.tr("Wybierz poradnik")
            kind: ActionButton.Primary
            onActivated: page.view.OnClick()
        }
    }
}
