import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Communication

// The strips of the colour categories, under the buttons that show and hide them.
Item {
    id: panels

    required property ContainerCascade cascade

    ScrollArea {
        id: area

        anchors.fill: parent
        spacing: Theme.gapSmall

        Flow {
            width: parent.width
            spacing: Theme.gapSmall

            ActionButton { icon: Icons.close; name: Texts.tr("Zamknij"); onActivated: panels.cascade.OpenClose() }

            Repeater {
                model: panels.cascade.strips

                ActionButton {
                    required property CategoryStrip modelData

                    icon: checked ? Icons.visible : Icons.hidden
                    caption: modelData.title
                    checked: modelData.shown
                    onActivated: panels.cascade.Toggle(modelData)
                }
            }
        }

        Repeater {
            model: panels.cascade.strips

            Rectangle {
                id: strip

                required property CategoryStrip modelData

                width: parent.width
                height: Theme.px(150) + (grid.barred ? Theme.target : 0)
                visible: modelData.shown
                radius: Theme.radius
                color: modelData.color

                SymbolGrid { id: grid; anchors.fill: parent; anchors.margins: Theme.gapSmall; container: strip.modelData.container; order: 1 }
            }
        }
    }
}
