import QtQuick
import Ovra.Ui

// Shows a HierarchyContainer. A template is a QML file, named as for `Stage`, with a property `value`.
LazyList {
    id: list

    required property HierarchyContainer tree
    // Draws the entries that bring no template of their own. Without it they show their names.
    property string elementTemplate
    property int levelSpacing: Theme.gapLarge

    model: tree
    spacing: Theme.gapSmall

    delegate: Item {
        id: row

        required property int index
        required property string title
        required property int level
        required property bool opened
        required property bool leaf
        required property string ownTemplate
        required property var value

        // Qt 6.4's linter does not see this file's ids inside a component.
        readonly property string drawnWith: ownTemplate || list.elementTemplate // qmllint disable unqualified

        width: ListView.view.width
        height: Theme.target

        ActionButton {
            id: toggle

            // Qt 6.4's linter does not see this file's ids inside a component.
            x: row.level * list.levelSpacing // qmllint disable unqualified
            kind: ActionButton.Flat
            enabled: !row.leaf
            icon: row.leaf ? Icons.minus : row.opened ? Icons.down : Icons.right
            name: Texts.fill(row.opened ? Texts.tr("Zwiń: {0}") : Texts.tr("Rozwiń: {0}"), [row.title])
            onActivated: list.tree.Action(row.index) // qmllint disable unqualified
        }

        Selectable {
            id: panel

            anchors { left: toggle.right; right: parent.right }
            height: row.height
            visible: row.drawnWith === ""
            name: row.title
            // Qt 6.4's linter does not see this file's ids inside a component.
            onActivated: list.tree.Click(row.index) // qmllint disable unqualified

            Card { anchors.fill: parent; color: panel.pressed ? Theme.accentSoftPressed : panel.hovered ? Theme.accentSoft : Theme.card }
            Label { anchors.fill: parent; leftPadding: Theme.gap; rightPadding: Theme.gap; text: row.title; fontSizeMode: Text.Fit }
        }

        Loader {
            anchors.fill: panel
            Component.onCompleted: {
                if (row.drawnWith !== "")
                    setSource("qrc:/" + row.drawnWith, { value: row.value })
            }
        }
    }
}
