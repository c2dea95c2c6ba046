import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Imaging

// The colour picker: the plane of hues and saturations, the brightness, red, green and blue, and done.
ScreenPage {
    id: page

    required property ColorPicker view

    component Channel: RowLayout {
        id: part

        required property string caption
        required property int channel
        required property int amount
        property color from
        property color to

        spacing: Theme.gapSmall

        ChannelRow {
            Layout.fillWidth: true
            caption: part.caption
            value: part.amount / 255
            from: part.from
            to: part.to
            // Qt 6.4's linter does not see this file's ids inside a component.
            onPicked: value => page.view.ColorSliderChanged(part.channel, value) // qmllint disable unqualified
            // Qt 6.4's linter does not see this file's ids inside a component.
            onStepped: steps => page.view.StepChannel(part.channel, steps) // qmllint disable unqualified
        }
        InputField {
            Layout.preferredWidth: Theme.px(80)
            horizontalAlignment: TextInput.AlignHCenter
            // What a reader of the screen hears; the number itself says the rest.
            name: part.caption
            maximumLength: 3
            validator: IntValidator { bottom: 0; top: 255 }
            text: String(part.amount)
            // Qt 6.4's linter does not see this file's ids inside a component.
            onEdited: page.view.ColorFieldValueChanged(part.channel, text) // qmllint disable unqualified
        }
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        columns: Theme.portrait ? 1 : 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        Item {
            id: room

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: Theme.px(120)

            // The plane keeps the shape of its picture.
            readonly property real across: Math.min(width, height * page.view.planeAspect)

            Item {
                id: plane

                objectName: "colourPlane"
                anchors.centerIn: parent
                width: room.across
                height: room.across / page.view.planeAspect

                function fraction(point: point): point { return Qt.point(point.x / width, point.y / height) }

                // Below the plane's own handlers: what a pointer of the app's own chooses.
                Selectable {
                    anchors.fill: parent
                    visible: AccessState.ownPointer
                    scanOrder: Selectable.ScanContent
                    name: Texts.tr("Kolory")
                    onActivated: page.view.TakeColor(plane.fraction(plane.mapFromItem(null, AccessState.PointerNow())), true)
                }

                // Qt 6.4's linter does not know QImage, which the item takes as it is.
                ImageItem { anchors.fill: parent; image: page.view.plane } // qmllint disable type

                // The handle, kept whole inside the plane: at an edge it stops there rather than hang over it.
                Rectangle {
                    objectName: "colourHandle"
                    x: Math.max(0, Math.min(plane.width - width, page.view.marker.x * plane.width - width / 2))
                    y: Math.max(0, Math.min(plane.height - height, page.view.marker.y * plane.height - height / 2))
                    width: Theme.px(28)
                    height: width
                    radius: width / 2
                    color: page.view.sample
                    border.color: Theme.card
                    border.width: Theme.borderStrong

                    Rectangle { anchors.fill: parent; anchors.margins: -Theme.border; radius: width / 2; color: "transparent"; border.color: Theme.ink }
                }

                TapHandler { onTapped: eventPoint => page.view.TakeColor(plane.fraction(eventPoint.position), true) }
                DragHandler {
                    id: sampling

                    target: null
                    // The lift of the finger chooses what lies under it.
                    onActiveChanged: if (!active) page.view.TakeColor(plane.fraction(centroid.position), true)
                    onCentroidChanged: if (active) page.view.TakeColor(plane.fraction(centroid.position), false)
                }
            }
        }

        ColumnLayout {
            Layout.fillHeight: !Theme.portrait
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.portrait ? -1 : Theme.px(520)
            Layout.maximumWidth: Theme.portrait ? -1 : Theme.px(520)
            spacing: Theme.gapSmall

            RowLayout {
                spacing: Theme.gap

                Rectangle {
                    Layout.preferredWidth: Theme.px(96)
                    Layout.preferredHeight: Theme.target
                    radius: Theme.radius
                    color: page.view.chosen
                    border.color: Theme.outline
                    border.width: Theme.border
                }
                Rectangle {
                    Layout.preferredWidth: Theme.target
                    Layout.preferredHeight: Theme.target
                    radius: Theme.radius
                    color: page.view.sample
                    border.color: Theme.outline
                    border.width: Theme.border
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.textSmall
                    color: Theme.inkSoft
                    text: Texts.tr("Dotknij koloru albo ustaw jasność i składowe.")
                }
            }

            ChannelRow {
                Layout.fillWidth: true
                // In line with the rows that have a number beside them.
                Layout.rightMargin: Theme.px(80) + Theme.gapSmall
                caption: Texts.tr("Jasność")
                value: page.view.brightness
                from: "black"
                to: "white"
                onPicked: value => page.view.GrayscaleSliderChanged(value)
                onStepped: steps => page.view.StepBrightness(steps)
            }
            Channel { Layout.fillWidth: true; caption: Texts.tr("Czerwony"); channel: ColorPicker.R; amount: page.view.red; from: Qt.rgba(0, page.view.green / 255, page.view.blue / 255, 1); to: Qt.rgba(1, page.view.green / 255, page.view.blue / 255, 1) }
            Channel { Layout.fillWidth: true; caption: Texts.tr("Zielony"); channel: ColorPicker.G; amount: page.view.green; from: Qt.rgba(page.view.red / 255, 0, page.view.blue / 255, 1); to: Qt.rgba(page.view.red / 255, 1, page.view.blue / 255, 1) }
            Channel { Layout.fillWidth: true; caption: Texts.tr("Niebieski"); channel: ColorPicker.B; amount: page.view.blue; from: Qt.rgba(page.view.red / 255, page.view.green / 255, 0, 1); to: Qt.rgba(page.view.red / 255, page.view.green / 255, 1, 1) }

            Item { Layout.fillHeight: true }

            ActionButton {
                Layout.fillWidth: true
                kind: ActionButton.Primary
                icon: Icons.accept
                caption: Texts.tr("Gotowe")
                onActivated: page.view.Done()
            }
        }
    }
}
