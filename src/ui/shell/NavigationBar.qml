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
    // Kept once made, so that a screen that shows it again finds it.
    component LazyBarButton: Loader {
        required property bool shown

        visible: shown
        active: shown || status === Loader.Ready
        Layout.alignment: Qt.AlignCenter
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

            BarButton { kind: ActionButton.Primary; global: true; icon: Icons.home; name: Texts.tr("Menu główne"); onActivated: root.bar.HomeButton() }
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
                        font.pixelSize: TextFit.LargestThatFits(text, Theme.font, false, width, height, Theme.bodySizes,
                                                                lineHeight, true)
                    }
                }

                // At the largest size that the title takes, so that its width does not hang on the size it chooses.
                TextMetrics { id: natural; font.family: Theme.font; font.pixelSize: Theme.bodySizes[0]; text: title.text }
            }

            Column { id: status; Layout.alignment: Qt.AlignCenter }

            // The buttons that a screen may not have are made when they are first shown. Qt 6.4's linter does not see
            // this file's ids inside a component.
            LazyBarButton {
                shown: root.bar.newVersion
                sourceComponent: BarButton {
                    checked: true
                    icon: Icons.update
                    name: Texts.tr("Pobierz nową wersję")
                    onActivated: root.bar.NewVersionButton() // qmllint disable unqualified
                }
            }
            LazyBarButton {
                shown: root.bar.hasHelpSteps
                sourceComponent: BarButton { icon: Icons.tips; name: Texts.tr("Wskazówki"); onActivated: root.bar.HelpStepsButton() } // qmllint disable unqualified
            }
            LazyBarButton {
                shown: root.bar.hasInfo
                sourceComponent: BarButton { icon: Icons.help; name: Texts.tr("Pomoc"); onActivated: root.bar.InfoButton() } // qmllint disable unqualified
            }
            LazyBarButton {
                shown: root.bar.hasTopBar
                sourceComponent: BarButton {
                    icon: root.fullscreen ? Icons.fullscreenExit : Icons.fullscreen // qmllint disable unqualified
                    name: Texts.tr("Pełny ekran")
                    onActivated: root.bar.FullscreenButton() // qmllint disable unqualified
                }
            }
            LazyBarButton {
                shown: root.bar.editable
                sourceComponent: BarButton {
                    checked: root.editing // qmllint disable unqualified
                    // Leaving edit mode never asks for the password.
                    guarded: !root.editing // qmllint disable unqualified
                    icon: Icons.edit
                    name: Texts.tr("Tryb edycji")
                    onActivated: root.bar.EditButton() // qmllint disable unqualified
                }
            }
            // Qt 6.4's linter does not know a property that holds a list of objects.
            LazyBarButton {
                shown: root.bar.menu.length > 0 // qmllint disable type
                sourceComponent: BarButton { icon: Icons.menu; name: Texts.tr("Narzędzia"); onActivated: root.bar.EnableWideMenu() } // qmllint disable unqualified
            }
        }
    }
}
