import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Imaging

// The composer as the symbol editor shows it beside its own controls: the name, the picture with its layers, the
// tools, and the way out. It is part of the editor's surface, so a switch scans both.
Item {
    id: pane

    required property PictogramComposer composer
    // A standard symbol keeps its picture and its name: it is only shown, with a way out.
    property bool editable: true
    readonly property real factor: composer.scaleFactor
    // In a small window every control must still fit; the gaps give way first.
    readonly property real gap: Theme.compact ? Theme.gapSmall : Theme.gap

    component Tool: ActionButton {
        showCaption: false
    }

    visible: composer.shown

    ColumnLayout {
        anchors.fill: parent
        spacing: pane.gap

        InputField {
            Layout.fillWidth: true
            enabled: pane.editable
            placeholder: Texts.tr("Nazwa symbolu")
            text: pane.composer.name
            maximumLength: 200
            onEdited: {
                pane.composer.name = text
                pane.composer.Change()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: pane.gap

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: Theme.radius
                color: Theme.sunken
                clip: true

                SheetPicture {
                    objectName: "sheetPicture"
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    sheet: pane.composer

                    Repeater {
                        // Qt 6.4's linter does not know a property that holds a list of objects.
                        model: pane.composer.layers // qmllint disable type

                        LayerView {
                            required property ImageLayer modelData

                            imageLayer: modelData
                            // Qt 6.4's linter does not see this file's ids inside a component.
                            composer: pane.composer // qmllint disable unqualified
                            // Qt 6.4's linter does not see this file's ids inside a component.
                            factor: pane.factor // qmllint disable unqualified
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.fillHeight: true
                Layout.fillWidth: false
                Layout.preferredWidth: 4 * Theme.target + 3 * Theme.gapSmall
                Layout.maximumWidth: Layout.preferredWidth
                visible: pane.editable && !pane.composer.merged
                spacing: pane.gap

                Label { text: Texts.tr("Warstwy"); font.bold: true }

                ScrollArea {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // At least the topmost layer's row, whose buttons are the only way to reorder or delete it.
                    Layout.minimumHeight: Theme.target
                    spacing: Theme.gapSmall

                    Repeater {
                        // Qt 6.4's linter does not know a property that holds a list of objects.
                        model: pane.composer.rows // qmllint disable type

                        LayerRow {
                            required property ImageLayerListElement modelData
                            required property int index

                            element: modelData
                            first: index === 0
                            // Qt 6.4's linter does not see this file's ids inside a component.
                            last: index === pane.composer.rows.length - 1 // qmllint disable unqualified
                        }
                    }
                }

                LayerButtons {
                    enabled: pane.composer.selected !== null
                    onMoved: (dx, dy) => pane.composer.MoveSelected(dx, dy)
                    onScaled: steps => pane.composer.ScaleSelected(steps)
                    onTurned: steps => pane.composer.TurnSelected(steps)
                }

                ActionButton {
                    Layout.fillWidth: true
                    icon: Icons.merge
                    caption: Texts.tr("Połącz warstwy")
                    onActivated: pane.composer.RenderCurrent()
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            visible: pane.editable
            spacing: Theme.gapSmall

            Label {
                height: Theme.target
                verticalAlignment: Text.AlignVCenter
                text: Texts.tr("Dodaj warstwę")
                font.bold: true
            }
            ActionButton { icon: Icons.camera; caption: Texts.tr("Zdjęcie"); onActivated: pane.composer.GetImageFromCamera() }
            ActionButton { icon: Icons.gallery; caption: Texts.tr("Z galerii"); onActivated: pane.composer.GetImageFromGallery() }
            ActionButton { icon: Icons.symbol; caption: Texts.tr("Piktogram"); onActivated: pane.composer.GetImageFromPictograms() }
            ActionButton { icon: Icons.draw; caption: Texts.tr("Rysunek"); onActivated: pane.composer.GetImageFromPainter() }
            ActionButton {
                visible: pane.composer.merged
                icon: Icons.brush
                caption: Texts.tr("Maluj na obrazku")
                onActivated: pane.composer.EditImageInPainter()
            }
            Tool { icon: Icons.rotateLeft; caption: Texts.tr("Obróć w lewo"); onActivated: pane.composer.Rotate(false) }
            Tool { icon: Icons.rotateRight; caption: Texts.tr("Obróć w prawo"); onActivated: pane.composer.Rotate(true) }
            Tool { icon: Icons.flip; caption: Texts.tr("Odbij w poziomie"); onActivated: pane.composer.Flip(true) }
            Tool {
                icon: Icons.flip
                caption: Texts.tr("Odbij w pionie")
                // The same mirror, turned on its side.
                rotation: 90
                onActivated: pane.composer.Flip(false)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: pane.gap

            ActionButton { visible: pane.editable; Layout.fillWidth: true; icon: Icons.close; caption: Texts.tr("Anuluj"); onActivated: pane.composer.Cancel() }
            ActionButton { visible: pane.editable; Layout.fillWidth: true; kind: ActionButton.Primary; icon: Icons.accept; caption: Texts.tr("Zapisz"); onActivated: pane.composer.Accept() }
            ActionButton { visible: !pane.editable; Layout.fillWidth: true; kind: ActionButton.Primary; icon: Icons.accept; caption: Texts.tr("Gotowe"); onActivated: pane.composer.Cancel() }
        }
    }
}
