import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Imaging

// The crop tool: the picture with a frame over it, and buttons that move and size the frame.
ScreenPage {
    id: page

    required property PictogramCrop view
    readonly property FrameCtrl frame: view.frame
    // The frame in the area's units.
    // Whole pixels, so that the curtains meet without a seam.
    readonly property rect box: Qt.rect(Math.round(frame.frame.x * cropArea.width),
                                        Math.round(frame.frame.y * cropArea.height),
                                        Math.round(frame.frame.width * cropArea.width),
                                        Math.round(frame.frame.height * cropArea.height))

    GridLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        columns: Theme.portrait ? 1 : 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.radius
            color: Theme.sunken
            clip: true

            Item {
                id: cropArea

                anchors.fill: parent
                anchors.margins: Theme.gapLarge
                onWidthChanged: page.view.areaSize = Qt.size(width, height)
                onHeightChanged: page.view.areaSize = Qt.size(width, height)
                Component.onCompleted: page.view.areaSize = Qt.size(width, height)

                Rectangle {
                    x: page.view.pictureRect.x
                    y: page.view.pictureRect.y
                    width: page.view.pictureRect.width
                    height: page.view.pictureRect.height
                    color: "white"

                    // Qt 6.4's linter does not know QImage, which the item takes as it is.
                    ImageItem { anchors.fill: parent; image: page.view.texture } // qmllint disable type
                }

                // Pressing beside the frame begins a new one there.
                DragHandler {
                    target: null
                    dragThreshold: 0
                    onActiveChanged: {
                        if (active)
                            page.frame.PointerDown(cropArea.mapFromItem(null, centroid.scenePressPosition))
                    }
                    onCentroidChanged: {
                        if (active)
                            page.frame.PointerDrag(cropArea.mapFromItem(null, centroid.scenePosition))
                    }
                }

                // The curtains darken what will be cut away.
                Repeater {
                    model: page.frame.shown ? [
                        Qt.rect(-cropArea.x, -cropArea.y, cropArea.width + 2 * cropArea.x, page.box.y + cropArea.y),
                        Qt.rect(-cropArea.x, page.box.y + page.box.height, cropArea.width + 2 * cropArea.x,
                                cropArea.height - page.box.y - page.box.height + cropArea.y),
                        Qt.rect(-cropArea.x, page.box.y, page.box.x + cropArea.x, page.box.height),
                        Qt.rect(page.box.x + page.box.width, page.box.y,
                                cropArea.width - page.box.x - page.box.width + cropArea.x, page.box.height)
                    ] : []

                    Rectangle {
                        required property rect modelData

                        x: modelData.x
                        y: modelData.y
                        width: Math.max(0, modelData.width)
                        height: Math.max(0, modelData.height)
                        color: Theme.scrim
                    }
                }

                Item {
                    id: box

                    x: page.box.x
                    y: page.box.y
                    width: page.box.width
                    height: page.box.height
                    visible: page.frame.shown

                    Rectangle {
                        anchors.fill: parent
                        color: "transparent"
                        border.color: Theme.card
                        border.width: Theme.borderStrong
                    }

                    CropHandle {
                        anchors.centerIn: parent
                        frame: page.frame
                        area: cropArea
                        handle: FrameCtrl.Centre
                        width: Math.max(Theme.target, parent.width - 2 * Theme.target)
                        height: Math.max(Theme.target, parent.height - 2 * Theme.target)

                        Icon { anchors.centerIn: parent; name: Icons.move; color: Theme.card }
                    }

                    Repeater {
                        model: [
                            { handle: FrameCtrl.Left, x: 0, y: 0.5 }, { handle: FrameCtrl.Right, x: 1, y: 0.5 },
                            { handle: FrameCtrl.Up, x: 0.5, y: 0 }, { handle: FrameCtrl.Bottom, x: 0.5, y: 1 },
                            { handle: FrameCtrl.LeftUp, x: 0, y: 0 }, { handle: FrameCtrl.RightUp, x: 1, y: 0 },
                            { handle: FrameCtrl.LeftBottom, x: 0, y: 1 }, { handle: FrameCtrl.RightBottom, x: 1, y: 1 }
                        ]

                        CropHandle {
                            required property var modelData

                            // Qt 6.4's linter does not see this file's ids inside a component.
                            frame: page.frame // qmllint disable unqualified
                            // Qt 6.4's linter does not see this file's ids inside a component.
                            area: cropArea // qmllint disable unqualified
                            handle: modelData.handle
                            corner: modelData.x !== 0.5 && modelData.y !== 0.5
                            x: modelData.x * box.width - width / 2
                            y: modelData.y * box.height - height / 2
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillHeight: !Theme.portrait
            Layout.fillWidth: Theme.portrait
            Layout.preferredWidth: Theme.portrait ? -1 : Theme.px(300)
            spacing: Theme.gap

            ActionButton {
                Layout.fillWidth: true
                kind: ActionButton.Primary
                icon: Icons.accept
                caption: Texts.tr("Gotowe")
                onActivated: page.view.Accept()
            }
            Label {
                Layout.fillWidth: true
                text: Texts.tr("Przesuń ramkę albo pociągnij za jej brzeg. Poza ramką narysujesz nową.")
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
            }
            GridLayout {
                Layout.fillWidth: true
                columns: Theme.portrait ? 6 : 3
                rowSpacing: Theme.gapSmall
                columnSpacing: Theme.gapSmall

                component FrameButton: ActionButton {
                    Layout.fillWidth: true
                    showCaption: false
                }

                FrameButton { Layout.row: 0; Layout.column: Theme.portrait ? 0 : 1; icon: Icons.up; caption: Texts.tr("Ramka w górę"); onActivated: page.frame.Nudge(0, -1) }
                FrameButton { Layout.row: Theme.portrait ? 0 : 1; Layout.column: Theme.portrait ? 1 : 0; icon: Icons.left; caption: Texts.tr("Ramka w lewo"); onActivated: page.frame.Nudge(-1, 0) }
                FrameButton { Layout.row: Theme.portrait ? 0 : 1; Layout.column: Theme.portrait ? 2 : 2; icon: Icons.right; caption: Texts.tr("Ramka w prawo"); onActivated: page.frame.Nudge(1, 0) }
                FrameButton { Layout.row: Theme.portrait ? 0 : 2; Layout.column: Theme.portrait ? 3 : 1; icon: Icons.down; caption: Texts.tr("Ramka w dół"); onActivated: page.frame.Nudge(0, 1) }
                // What these do is not plain from their icons: beside the picture there is room to say it.
                FrameButton {
                    Layout.row: Theme.portrait ? 0 : 3
                    Layout.column: Theme.portrait ? 4 : 0
                    Layout.columnSpan: Theme.portrait ? 1 : 3
                    showCaption: !Theme.portrait
                    icon: Icons.zoomOut
                    caption: Texts.tr("Mniejsza ramka")
                    onActivated: page.frame.Grow(-1)
                }
                FrameButton {
                    Layout.row: Theme.portrait ? 0 : 4
                    Layout.column: Theme.portrait ? 5 : 0
                    Layout.columnSpan: Theme.portrait ? 1 : 3
                    showCaption: !Theme.portrait
                    icon: Icons.zoomIn
                    caption: Texts.tr("Większa ramka")
                    onActivated: page.frame.Grow(1)
                }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
