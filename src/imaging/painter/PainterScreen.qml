import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Imaging

// The painter: the picture, the tools beside it, and the way out. Every tool is a button, so that a switch reaches
// it; the picture takes a finger, the mouse, a held pointer button, or the app's own pointer choosing it.
ScreenPage {
    id: page

    required property Painter view
    // A switch reaches every button, but a stroke needs something that points.
    readonly property bool switchOnly: AccessState.paginationOnly && !AccessState.ownPointer
    // The size button's bar per pixel across the brush: the thickest brush stays well inside the button.
    readonly property real sizeBarPerPixel: 0.7692308
    // The diameter of the thickest brush in the list, which fills the gauge.
    readonly property int thickestBrush: 33

    component Tool: ActionButton {
        required property int tool

        showCaption: false
        // Qt 6.4's linter does not see this file's ids inside a component.
        checked: page.view.tool === tool // qmllint disable unqualified
        // Qt 6.4's linter does not see this file's ids inside a component.
        onActivated: page.view.SetTool(tool) // qmllint disable unqualified
    }

    component Small: ActionButton {
        showCaption: false
    }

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

            // Below the canvas, so that a pointer of the app's own finds a control to choose here and the canvas
            // still takes every finger and mouse press itself.
            Selectable {
                objectName: "pointerHold"
                anchors.fill: canvas
                visible: AccessState.ownPointer
                scanOrder: Selectable.ScanContent
                name: canvas.held ? Texts.tr("Skończ tutaj") : Texts.tr("Zacznij tutaj")
                onActivated: canvas.TogglePointerHold()
            }

            PainterCanvas {
                id: canvas

                objectName: "painterCanvas"
                anchors.fill: parent
                anchors.margins: Theme.gap
                painter: page.view
            }

            Label {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                visible: canvas.held || page.view.layerPending || page.switchOnly
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.textSmall
                text: canvas.held ? Texts.tr("Zatrzymaj wskaźnik tam, gdzie ma się skończyć.")
                      : page.view.layerPending ? Texts.tr("Przesuń kształt albo go obróć, potem wstaw go albo usuń.")
                      : Texts.tr("Jednym przełącznikiem wybierzesz tu narzędzia, ale nie narysujesz. Rysuj dotykiem albo wskaźnikiem.")
            }
        }

        ScrollArea {
            Layout.fillHeight: !Theme.portrait
            Layout.fillWidth: Theme.portrait
            // Four buttons of a layer's across at the least, and room for the scroll buttons beside them.
            Layout.preferredWidth: Theme.portrait ? -1 : Math.max(Theme.px(340), 5 * Theme.target + 4 * Theme.gapSmall + Theme.gap)
            Layout.preferredHeight: Theme.portrait ? Math.min(implicitHeight, page.height * 0.45) : -1
            spacing: Theme.gap

            Rectangle {
                width: parent.width
                height: layerTools.implicitHeight + 2 * Theme.gapSmall
                visible: page.view.layerPending
                radius: Theme.radius
                color: Theme.accentSoft
                border.color: Theme.accent
                border.width: nudge.running ? Theme.borderStrong : Theme.border

                SequentialAnimation {
                    id: nudge

                    loops: 2
                    PropertyAnimation { target: layerTools; property: "scale"; to: 1.06; duration: 120 }
                    PropertyAnimation { target: layerTools; property: "scale"; to: 1; duration: 120 }
                }
                Connections {
                    target: page.view
                    function onLayerNudged() { nudge.restart() }
                }

                ColumnLayout {
                    id: layerTools

                    anchors { fill: parent; margins: Theme.gapSmall }
                    spacing: Theme.gapSmall

                    ActionButton {
                        Layout.fillWidth: true
                        kind: ActionButton.Primary
                        icon: Icons.accept
                        caption: Texts.tr("Wstaw kształt")
                        onActivated: page.view.LayerAccept()
                    }
                    ActionButton {
                        Layout.fillWidth: true
                        icon: Icons.close
                        caption: Texts.tr("Usuń kształt")
                        onActivated: page.view.LayerCancel()
                    }
                    LayerButtons {
                        onMoved: (dx, dy) => page.view.MoveLayerStep(dx, dy)
                        onScaled: steps => page.view.ScaleLayerStep(steps)
                        onTurned: steps => page.view.TurnLayerStep(steps)
                    }
                }
            }

            Flow {
                width: parent.width
                spacing: Theme.gapSmall

                Tool { tool: Painter.Pen; icon: Icons.brush; caption: Texts.tr("Pędzel") }
                Tool { tool: Painter.Rubber; icon: Icons.eraser; caption: Texts.tr("Gumka") }
                Tool { tool: Painter.Line; icon: Icons.line; caption: Texts.tr("Linia") }
                Tool { tool: Painter.Rect; icon: Icons.rectangle; caption: Texts.tr("Prostokąt") }
                Tool { tool: Painter.Quad; icon: Icons.square; caption: Texts.tr("Kwadrat") }
                Tool { tool: Painter.Circle; icon: Icons.circle; caption: Texts.tr("Koło") }
                Tool { tool: Painter.Fill; icon: Icons.fill; caption: Texts.tr("Wypełnianie") }
                Tool { tool: Painter.ColorPick; icon: Icons.colorPick; caption: Texts.tr("Pobierz kolor z obrazka") }
                Tool { tool: Painter.Hand; icon: Icons.hand; caption: Texts.tr("Przesuwanie obrazka") }
            }

            RowLayout {
                width: parent.width
                spacing: Theme.gapSmall

                ActionButton {
                    Layout.fillWidth: true
                    icon: Icons.palette
                    caption: Texts.tr("Kolor")
                    onActivated: page.view.ColorChange()

                    // The colour in use, along the button's foot.
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.px(6) }
                        height: Theme.px(8)
                        radius: height / 2
                        color: page.view.color
                        border.color: Theme.outline
                        border.width: Theme.border
                    }
                }
                ActionButton {
                    Layout.fillWidth: true
                    icon: Icons.lineWeight
                    caption: page.view.sizeText
                    onActivated: page.view.ChooseSize()

                    // The brush's thickness, for those who do not read the number: a gauge that fills from its foot.
                    // Alone, the bar of the thinnest brush was lower than wide, and read as a stray dash.
                    Rectangle {
                        objectName: "brushGauge"
                        anchors { right: parent.right; rightMargin: Theme.px(10); verticalCenter: parent.verticalCenter }
                        width: Theme.px(8)
                        height: Theme.px(page.sizeBarPerPixel * page.thickestBrush)
                        radius: width / 2
                        color: Theme.line

                        Rectangle {
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                            height: Math.max(width, Theme.px(page.sizeBarPerPixel * page.view.brushDiameter))
                            radius: width / 2
                            color: Theme.ink
                        }
                    }
                }
            }

            Flow {
                width: parent.width
                spacing: Theme.gapSmall

                Small { icon: Icons.undo; caption: Texts.tr("Cofnij"); enabled: page.view.canUndo; onActivated: page.view.Undo() }
                Small { icon: Icons.redo; caption: Texts.tr("Ponów"); enabled: page.view.canRedo; onActivated: page.view.Redo() }
                Small { icon: Icons.zoomOut; caption: Texts.tr("Pomniejsz"); onActivated: page.view.ZoomOut() }
                Small { icon: Icons.zoomIn; caption: Texts.tr("Powiększ"); onActivated: page.view.ZoomIn() }
                Small { icon: Icons.zoomFit; caption: Texts.tr("Cały obrazek"); onActivated: page.view.ViewReset() }
                Small { icon: Icons.clear; caption: Texts.tr("Wyczyść"); onActivated: page.view.ClearWorkspace() }
                Small { icon: Icons.camera; caption: Texts.tr("Zdjęcie"); onActivated: page.view.GetImageFromCamera() }
                Small { icon: Icons.gallery; caption: Texts.tr("Z galerii"); onActivated: page.view.GetImageFromGallery() }
            }

            RowLayout {
                width: parent.width
                spacing: Theme.gapSmall

                ActionButton { Layout.fillWidth: true; icon: Icons.close; caption: Texts.tr("Anuluj"); onActivated: page.view.Cancel() }
                ActionButton {
                    Layout.fillWidth: true
                    kind: ActionButton.Primary
                    icon: Icons.accept
                    caption: Texts.tr("Gotowe")
                    onActivated: page.view.Accept()
                }
            }
        }
    }
}
