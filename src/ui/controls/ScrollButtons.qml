import QtQuick
import Ovra.Ui

// Pages a vertical Flickable or ListView for those who cannot swipe, and shows where it stands.
// Hidden while all of the content fits.
Item {
    id: bar

    required property Flickable view

    signal paged

    function page(direction) {
        const last = view.originY + view.contentHeight - view.height
        view.cancelFlick()
        view.contentY = Math.max(view.originY, Math.min(last, view.contentY + direction * view.height * 0.8))
        paged()
    }

    implicitWidth: Theme.target
    visible: view.contentHeight > view.height + 1

    ActionButton {
        id: up

        icon: Icons.up
        name: Texts.tr("Przewiń w górę")
        enabled: !bar.view.atYBeginning
        onActivated: bar.page(-1)
    }

    Rectangle {
        anchors { top: up.bottom; bottom: down.top; margins: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
        width: Theme.px(8)
        radius: width / 2
        color: Theme.line

        Rectangle {
            y: parent.height * bar.view.visibleArea.yPosition
            width: parent.width
            height: parent.height * bar.view.visibleArea.heightRatio
            radius: parent.radius
            color: Theme.accent
        }
    }

    ActionButton {
        id: down

        anchors.bottom: parent.bottom
        icon: Icons.down
        name: Texts.tr("Przewiń w dół")
        enabled: !bar.view.atYEnd
        onActivated: bar.page(1)
    }
}
