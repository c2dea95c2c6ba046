import QtQuick
import QtQuick.Layouts
import Ovra.Ui

ScreenPage {
    id: page

    required property View_Login view

    Card {
        anchors.centerIn: parent
        width: Math.min(Theme.px(620), page.width - 2 * Theme.gap)
        height: layout.implicitHeight + 2 * layout.anchors.margins
        radius: Theme.radiusLarge
        visible: page.view.asking

        ColumnLayout {
            id: layout

            anchors.fill: parent
            anchors.margins: Theme.compact ? Theme.gapLarge : Theme.px(44)
            spacing: Theme.px(16)

            Logo { Layout.alignment: Qt.AlignHCenter }
            Label {
                Layout.fillWidth: true
                text: Texts.tr("Witaj w Ovra")
                font.pixelSize: Theme.textTitle
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.gap
                text: Texts.tr("Zaloguj się imieniem osoby, która będzie korzystać z aplikacji. Zapytamy o nie tylko raz.")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
                color: Theme.inkSoft
                horizontalAlignment: Text.AlignHCenter
            }
            RowLayout {
                spacing: Theme.gap
                enabled: !page.view.waiting

                DialogButton { icon: Icons.exit; caption: Texts.tr("Wyjdź"); scanOrder: 1; onActivated: page.view.Exit() }
                DialogButton {
                    kind: ActionButton.Primary
                    icon: Icons.person
                    caption: Texts.tr("Zaloguj się")
                    onActivated: page.view.LoginButton()
                }
            }
        }

        Spinner { anchors { top: parent.top; right: parent.right; margins: Theme.gapLarge } width: Theme.px(40); height: width; visible: page.view.waiting }
    }

    Label {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        text: "v." + Qt.application.version + "   " + page.view.userID
        color: Theme.inkSoft
        font.pixelSize: Theme.textSmall
        horizontalAlignment: Text.AlignHCenter
    }
}
