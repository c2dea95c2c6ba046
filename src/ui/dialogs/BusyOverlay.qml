import QtQuick
import Ovra.Ui

WaitFrame {
    required property LoadBar bar
    readonly property string operation: Texts.tr(bar.currentOperation)

    // Spaces as wide as a full stop keep the centred text still while the dots come and go.
    text: operation + " " + spinner.dots.padEnd(3, "\u2008")
    Accessible.name: operation
    onBackgroundTapped: point => bar.KeepTap(point)

    Spinner { id: spinner; anchors.centerIn: parent; width: Theme.px(96); height: width }
}
