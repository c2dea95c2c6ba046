import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// The tabs of the community screen: the cloud space, the catalogue and the mailbox. Every panel shows them on top.
RowLayout {
    id: tabs

    // Qt 6.4's linter does not know a singleton that lends a type under another name.
    readonly property View_Resources screen: Community // qmllint disable unqualified

    spacing: Theme.gapSmall

    Repeater {
        model: [
            { caption: "Moja chmura", icon: Icons.cloud, kind: View_Resources.LocalPanel },
            { caption: "Katalog zasobów", icon: Icons.catalogue, kind: View_Resources.GlobalPanel },
            { caption: "Wiadomości", icon: Icons.mail, kind: View_Resources.MailerPanel }
        ]

        ActionButton {
            required property var modelData

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            icon: modelData.icon
            caption: Texts.tr(modelData.caption)
            // Qt 6.4's linter does not see this file's ids inside a component.
            checked: tabs.screen.panel === modelData.kind // qmllint disable unqualified
            Accessible.role: Accessible.PageTab
            onActivated: {
                // Qt 6.4's linter does not see this file's ids inside a component.
                const screen = tabs.screen // qmllint disable unqualified
                if (modelData.kind === View_Resources.LocalPanel)
                    screen.EnableLocal()
                else if (modelData.kind === View_Resources.GlobalPanel)
                    screen.EnableGlobal()
                else
                    screen.EnableMailer()
            }
        }
    }
}
