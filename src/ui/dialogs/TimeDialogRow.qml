import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// One number: its field between two step buttons, and a slider for long jumps.
RowLayout {
    id: spinner

    required property TimePickerUnitRow row
    property string fieldName

    spacing: Theme.gap

    ActionButton { icon: Icons.minus; name: Texts.tr("Mniej"); onActivated: spinner.row.Down() }
    InputField {
        id: field

        implicitWidth: Theme.px(88)
        name: spinner.fieldName
        maximumLength: 2
        validator: RegularExpressionValidator { regularExpression: /\d*/ }
        horizontalAlignment: Text.AlignHCenter
        onEdited: spinner.row.digit = text
        onEditingFinished: spinner.row.OnEndEdit()

        // A plain binding would not outlive the app keyboard's first entry.
        Binding on text { value: spinner.row.digit }
    }
    ActionButton { icon: Icons.add; name: Texts.tr("Więcej"); onActivated: spinner.row.Up() }

    Item {
        id: slider

        readonly property real travel: width - knob.width

        Layout.fillWidth: true
        Layout.leftMargin: Theme.gap
        implicitHeight: Theme.target

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: Theme.px(8)
            radius: height / 2
            color: Theme.line

            Rectangle { width: knob.x + knob.radius; height: parent.height; radius: parent.radius; color: Theme.accent }
        }

        Rectangle {
            id: knob

            anchors.verticalCenter: parent.verticalCenter
            x: slider.travel * spinner.row.position
            width: Theme.px(36)
            height: width
            radius: width / 2
            color: Theme.accent
        }

        DragHandler {
            target: null
            dragThreshold: 0
            onCentroidChanged: {
                if (active)
                    spinner.row.OnSliderValueChanged((centroid.position.x - knob.radius) / slider.travel)
            }
        }
    }
}
