import QtQuick
import QtQuick.Layouts
import Ovra.Ui

RowLayout {
    id: row

    required property ListController list
    required property int index
    required property var modelData
    // A row of a list whose few rows share the card: its title is set larger, to suit its height.
    property bool large: false

    component Tool: ActionButton {
        required property string title

        showCaption: false
        name: caption + ": " + title
    }

    spacing: Theme.gapSmall

    Selectable {
        id: choice

        Layout.fillWidth: true
        Layout.fillHeight: true
        name: row.modelData.title
        Accessible.checked: row.modelData.selected
        onActivated: row.list.Click(row.index)

        Card {
            anchors.fill: parent
            color: choice.pressed ? Theme.accentSoftPressed
                 : choice.hovered || row.modelData.selected ? Theme.accentSoft : Theme.card
            border.color: row.modelData.selected ? Theme.accent : Theme.line
        }

        RowLayout {
            anchors {
                fill: parent
                margins: Theme.gapSmall
                leftMargin: row.large ? Theme.gapLarge : Theme.px(16)
                rightMargin: row.large ? Theme.gapLarge : Theme.px(16)
            }
            spacing: Theme.gap

            Loader {
                Layout.fillHeight: true
                Layout.preferredWidth: Math.min(row.height - 2 * Theme.gapSmall, Theme.px(150))
                visible: active
                active: row.modelData.hasSymbol
                // Qt 6.4's linter does not see this file's ids inside a component.
                sourceComponent: SymbolImage { symbolId: row.modelData.symbol } // qmllint disable unqualified
            }
            Label {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: !custom.visible
                text: choice.name
                font.pixelSize: row.large ? Theme.textLarge : Theme.text
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.textSmall
                elide: Text.ElideRight
            }
            Loader {
                id: custom

                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: row.modelData.content !== ""
                Component.onCompleted: {
                    if (row.modelData.content !== "")
                        setSource("qrc:/" + row.modelData.content, row.modelData.contentProperties)
                }
            }
            Icon { visible: row.modelData.selected; name: Icons.accept; size: row.large ? Theme.px(36) : Theme.icon }
        }
    }

    Tool {
        visible: row.modelData.canMoveUp
        title: choice.name
        icon: Icons.moveUp
        caption: Texts.tr("Przesuń wyżej")
        onActivated: row.list.Press(row.index, ListController.Up)
    }
    Tool {
        visible: row.modelData.canMoveDown
        title: choice.name
        icon: Icons.moveDown
        caption: Texts.tr("Przesuń niżej")
        onActivated: row.list.Press(row.index, ListController.Down)
    }
    Tool {
        visible: row.modelData.canEdit
        title: choice.name
        icon: row.modelData.editIcon
        caption: Texts.tr(row.modelData.editCaption)
        onActivated: row.list.Press(row.index, ListController.Edit)
    }
    Tool {
        visible: row.modelData.canDelete
        title: choice.name
        kind: ActionButton.Danger
        icon: Icons.remove
        caption: Texts.tr("Usuń")
        onActivated: row.list.Press(row.index, ListController.Delete)
    }
}
