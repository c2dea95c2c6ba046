import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// The console, hanging from the top of the window.
Surface {
    id: panel

    required property ConsoleManager manager

    width: parent.width
    height: Math.max(layout.implicitHeight + 2 * Theme.gap, handle.share * parent.height)
    Accessible.role: Accessible.Dialog
    Accessible.name: Texts.tr("Konsola")
    Component.onCompleted: field.takeFocus()

    Connections {
        target: panel.manager

        function onTextInserted(text) { field.text = text }
        function onPageUpRequested() { lines.showOldest() }
        function onPageDownRequested() { lines.showNewest() }
    }

    Rectangle { anchors.fill: parent; color: Theme.sunken }
    Rectangle { anchors.top: parent.bottom; width: parent.width; height: Theme.borderStrong; color: Theme.accent }

    ColumnLayout {
        id: layout

        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gapSmall

        ConsoleLines {
            id: lines

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 2 * Theme.target + Theme.gapLarge
            model: panel.manager.logs
            onChosen: line => panel.manager.Recall(line)
        }

        Label {
            Layout.fillWidth: true
            // Qt 6.4's linter does not know the methods that a list of texts has in JavaScript.
            text: panel.manager.commands.join("  ·  ") // qmllint disable type
            color: Theme.inkSoft
            font.pixelSize: Theme.textSmall
        }

        RowLayout {
            spacing: Theme.gapSmall

            InputField {
                id: field

                Layout.fillWidth: true
                Layout.minimumWidth: Theme.target
                placeholder: Texts.tr("Polecenie")
                onAccepted: run.Activate()
            }
            ActionButton {
                id: run

                kind: ActionButton.Primary
                enabled: field.text !== ""
                icon: Icons.play
                caption: Texts.tr("Wykonaj")
                onActivated: {
                    lines.showNewest()
                    panel.manager.Command(field.text)
                }
            }
            ActionButton { icon: Icons.remove; name: Texts.tr("Wyczyść dziennik"); onActivated: panel.manager.Clear() }
            ActionButton { icon: Icons.close; name: Texts.tr("Zamknij konsolę"); onActivated: panel.manager.CloseOpen() }
        }
    }

    ConsoleResize { id: handle; room: panel.parent?.height ?? 0 }
}
