import QtQuick
import Ovra.Ui
import Ovra.Communication

// The strips of the colour categories, and below them the buttons that show and hide them.
ScrollArea {
    id: panels

    required property ContainerCascade cascade

    spacing: Theme.gapSmall

    Repeater {
        // Qt 6.4's linter does not know a property that holds a list of objects.
        model: panels.cascade.strips // qmllint disable type

        Rectangle {
            id: strip

            required property CategoryStrip modelData

            // In a narrow window a taller strip would fill with a second row of tiny tiles.
            readonly property int tilesHeight: Math.min(Theme.px(150), Math.round(width / 4.5))

            width: parent.width
            height: tilesHeight + (grid.barred ? Theme.target : 0)
            visible: modelData.shown
            radius: Theme.radius
            color: modelData.color
            Accessible.role: Accessible.Grouping
            Accessible.name: modelData.title
            Accessible.ignored: !visible

            SymbolGrid {
                id: grid

                anchors.fill: parent
                anchors.margins: Theme.px(3)
                // The room for its bar is added below the tiles.
                roomHeight: strip.tilesHeight - 2 * anchors.margins
                container: strip.modelData.container
                order: 1
            }
        }
    }

    Flow {
        width: parent.width
        topPadding: Theme.gapSmall
        spacing: Theme.gapSmall

        Repeater {
            // Qt 6.4's linter does not know a property that holds a list of objects.
            model: panels.cascade.strips // qmllint disable type

            ActionButton {
                required property CategoryStrip modelData

                icon: checked ? Icons.visible : Icons.hidden
                caption: modelData.title
                checked: modelData.shown
                // Qt 6.4's linter does not see this file's ids inside a component.
                onActivated: panels.cascade.Toggle(modelData) // qmllint disable unqualified
            }
        }
    }
}
