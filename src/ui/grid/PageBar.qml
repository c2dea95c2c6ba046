import QtQuick
import Ovra.Ui

// The previous and next buttons of a paged grid, with the page numbers of its style between them.
Item {
    id: bar

    required property GridContainer container

    readonly property GridLayoutModel layout: container.layout
    readonly property int step: Theme.target + Theme.gapSmall
    readonly property var numbers: layout.Numbers(layout.page, layout.pages, Math.floor(width / step) - 2)
    readonly property int arrowWidth: Math.max(Theme.target, Math.min(Theme.px(260), (width - middle.width) / 2 - Theme.gap))

    ActionButton {
        width: bar.arrowWidth
        height: bar.height
        icon: Icons.left
        iconSize: Theme.px(40)
        name: Texts.tr("Poprzednia strona")
        enabled: bar.layout.page > 1
        scanOrder: SelectableItem.ScanPaging
        onActivated: bar.container.Prev()

        DragTurner { }
    }

    Row {
        id: middle

        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Label {
            visible: bar.numbers.length === 0 && bar.layout.pages > 1
            text: bar.layout.page + " / " + bar.layout.pages
            color: Theme.inkSoft
        }

        // Counted, so that turning a page renames the buttons and keeps them.
        Repeater {
            model: bar.numbers.length

            Item {
                id: place

                required property int index
                // Qt 6.4's linter does not see this file's ids inside a component.
                readonly property int page: bar.numbers[index] ?? 0 // qmllint disable unqualified

                width: Theme.target
                height: bar.height // qmllint disable unqualified

                Label { anchors.centerIn: parent; visible: place.page === 0; text: "…"; color: Theme.inkSoft }
                NumButton { anchors.fill: parent; visible: place.page > 0; container: bar.container; page: place.page } // qmllint disable unqualified
            }
        }
    }

    ActionButton {
        anchors.right: parent.right
        width: bar.arrowWidth
        height: bar.height
        icon: Icons.right
        iconSize: Theme.px(40)
        name: Texts.tr("Następna strona")
        enabled: bar.layout.page < bar.layout.pages
        scanOrder: SelectableItem.ScanPaging
        onActivated: bar.container.Next()

        DragTurner { }
    }
}
