import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Communication

// The display editor. The preview stays in sight while the fields scroll.
Surface {
    id: editor

    required property View_PictogramReferenceEditor dialog
    readonly property int padding: Theme.compact ? Theme.gap : Theme.gapLarge

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: dialog.title

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    Card {
        anchors.centerIn: parent
        width: Math.min(Theme.px(1060), editor.width - 2 * Theme.gap)
        height: Math.min(layout.implicitHeight + 2 * editor.padding, editor.height - 2 * Theme.gap)
        radius: Theme.radiusLarge
        color: Theme.ground

        GridLayout {
            id: layout

            anchors.fill: parent
            anchors.margins: editor.padding
            columns: Theme.portrait ? 1 : 2
            columnSpacing: Theme.gapLarge
            rowSpacing: Theme.gap

            Label {
                Layout.columnSpan: layout.columns
                Layout.fillWidth: true
                text: editor.dialog.title
                font.pixelSize: Theme.textLarge
                font.bold: true
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop | Qt.AlignHCenter
                Layout.fillWidth: false
                Layout.fillHeight: false
                Layout.preferredWidth: Theme.px(250)
                spacing: Theme.gap

                SymbolTile {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.px(250)
                    enabled: false
                    opacity: editor.dialog.visibleOnBoard ? 1 : Theme.disabledOpacity
                    entry: editor.dialog.preview
                    referenceHierarchy: true
                }
                ActionButton {
                    Layout.fillWidth: true
                    icon: checked ? Icons.visible : Icons.hidden
                    caption: Texts.tr("Pokazuj na tablicy")
                    checked: editor.dialog.visibleOnBoard
                    Accessible.role: Accessible.CheckBox
                    onActivated: editor.dialog.visibleOnBoard = !checked
                }
            }

            ReferenceFields { Layout.fillWidth: true; Layout.fillHeight: true; dialog: editor.dialog }

            RowLayout {
                Layout.columnSpan: layout.columns
                Layout.fillHeight: false
                spacing: Theme.gap

                DialogButton { icon: Icons.close; caption: Texts.tr("Anuluj"); onActivated: editor.dialog.Cancel() }
                DialogButton {
                    kind: ActionButton.Primary
                    icon: Icons.accept
                    caption: Texts.tr("Zapisz")
                    onActivated: editor.dialog.AcceptButton()
                }
            }
        }
    }
}
