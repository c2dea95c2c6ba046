import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// One button thick: down the left edge, or along the top in portrait.
Item {
    id: root

    required property View_LeftMenu bar
    readonly property int thickness: bar.shown ? Theme.barThickness : 0
    readonly property rect contentArea: Theme.portrait ? Qt.rect(0, thickness, width, height - thickness)
                                                       : Qt.rect(thickness, 0, width - thickness, height)
    readonly property Item statusArea: status
    readonly property bool editing: bar.view?.inEditMode ?? false
    readonly property bool fullscreen: bar.view?.fullscreenMode ?? false

    component BarButton: ActionButton {
        kind: ActionButton.Flat
    }

    anchors.fill: parent
    visible: bar.shown

    Rectangle {
        width: Theme.portrait ? root.width : root.thickness
        height: Theme.portrait ? root.thickness : root.height
        color: Theme.line
        Accessible.role: Accessible.ToolBar
        Accessible.ignored: !visible
        Accessible.name: Texts.plain(title.text)

        Rectangle {
            anchors.fill: parent
            anchors.rightMargin: Theme.portrait ? 0 : Theme.border
            anchors.bottomMargin: Theme.portrait ? Theme.border : 0
            color: Theme.card
        }

        GridLayout {
            anchors.fill: parent
            anchors.margins: Theme.barPadding
            flow: Theme.portrait ? GridLayout.LeftToRight : GridLayout.TopToBottom
            rowSpacing: Theme.barPadding
            columnSpacing: Theme.barPadding

            BarButton { kind: ActionButton.Primary; global: true; icon: Icons.home; name: Texts.tr("Menu główne"); onActivated: root.bar.GoHome() }
            BarButton { kind: ActionButton.Normal; global: true; icon: Icons.back; name: Texts.tr("Wstecz"); onActivated: root.bar.Back() }

            Item {
                id: spine

                readonly property real length: (Theme.portrait ? width : height) - Theme.gap

                Layout.fillWidth: true
                Layout.fillHeight: true

                Row {
                    anchors.centerIn: parent
                    rotation: Theme.portrait ? 0 : -90
                    spacing: Theme.gap

                    Icon {
                        id: glyph

                        anchors.verticalCenter: parent.verticalCenter
                        rotation: -parent.rotation
                        name: Icons[root.bar.icon] ?? ""
                        size: Theme.px(26)
                        color: Theme.inkSoft
                    }
                    Label {
                        id: title

                        width: Math.min(Math.ceil(natural.advanceWidth) + 2, spine.length - glyph.width - Theme.gap)
                        height: Theme.target
                        text: Texts.tr(root.bar.title)
                        color: Theme.inkSoft
                        wrapMode: Text.WordWrap
                        fontSizeMode: Text.Fit
                    }
                }

                TextMetrics { id: natural; font: title.font; text: title.text }
            }

            Column { id: status; Layout.alignment: Qt.AlignCenter }

            BarButton {
                visible: root.bar.newVersion
                checked: true
                icon: Icons.update
                name: Texts.tr("Pobierz nową wersję")
                onActivated: root.bar.NewVersionButton()
            }
            BarButton { visible: root.bar.hasHelpSteps; icon: Icons.tips; name: Texts.tr("Wskazówki"); onActivated: root.bar.HelpStepsButton() }
            BarButton { visible: root.bar.hasInfo; icon: Icons.help; name: Texts.tr("Pomoc"); onActivated: root.bar.InfoButton() }
            BarButton {
                visible: root.bar.hasTopBar
                icon: root.fullscreen ? Icons.fullscreenExit : Icons.fullscreen
                name: Texts.tr("Pełny ekran")
                onActivated: root.bar.FullscreenButton()
            }
            BarButton {
                visible: root.bar.editable
                checked: root.editing
                // Leaving edit mode never asks for the password.
                guarded: !root.editing
                icon: Icons.edit
                name: Texts.tr("Tryb edycji")
                onActivated: root.bar.EditButton()
            }
            // Qt 6.4's linter does not know a property that holds a list of objects.
            BarButton { visible: root.bar.menu.length > 0; icon: Icons.menu; name: Texts.tr("Narzędzia"); onActivated: root.bar.EnableWideMenu() } // qmllint disable type
        }
    }
}
