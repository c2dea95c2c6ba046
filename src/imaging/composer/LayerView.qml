import QtQuick
import Ovra.Ui
import Ovra.Imaging

// A layer on the sheet. One finger, the mouse or a held pointer moves it; two fingers or its grip scale and turn it.
Item {
    id: view

    required property ImageLayer imageLayer
    required property PictogramComposer composer
    // Shown pixels per pixel of the base picture.
    required property real factor

    // The gesture's start, in the window.
    property point last
    property vector2d reach
    // The pinch's scale when it began: the handler's own goes on from one pinch to the next.
    property real pinchBegan: 1

    function centreInWindow(): point { return view.mapToItem(null, width / 2, height / 2) }

    x: (imageLayer.centre.x - imageLayer.size.width / 2) * factor
    y: (imageLayer.centre.y - imageLayer.size.height / 2) * factor
    width: imageLayer.size.width * factor
    height: imageLayer.size.height * factor
    rotation: imageLayer.rotation
    scale: imageLayer.layerScale

    // Qt 6.4's linter does not know QImage, which the item takes as it is.
    ImageItem { anchors.fill: parent; image: view.imageLayer.texture } // qmllint disable type

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: view.imageLayer.highlighted ? Theme.accent : Theme.ink
        // Stays as thick on the screen whatever the scale.
        border.width: (view.imageLayer.highlighted ? Theme.borderStrong : Theme.border) / Math.max(0.1, view.imageLayer.layerScale)
    }

    TapHandler {
        onTapped: {
            view.composer.TouchLayer(view.imageLayer)
            view.composer.ReleaseLayer()
        }
    }

    DragHandler {
        target: null
        onActiveChanged: {
            if (active) {
                view.last = centroid.scenePressPosition
                view.composer.TouchLayer(view.imageLayer)
            } else {
                view.composer.ReleaseLayer()
            }
        }
        onCentroidChanged: {
            if (!active)
                return
            const now = centroid.scenePosition
            view.composer.MoveLayer(Qt.point(now.x - view.last.x, now.y - view.last.y))
            view.last = now
        }
    }

    PinchHandler {
        id: pinch

        target: null
        onActiveChanged: {
            if (active) {
                view.pinchBegan = pinch.scale
                view.composer.TouchLayer(view.imageLayer)
            } else {
                view.composer.ReleaseLayer()
            }
        }
        // Both are measured from where this pinch began.
        onScaleChanged: if (active) view.composer.PinchLayer(pinch.scale / view.pinchBegan, pinch.rotation)
        onRotationChanged: if (active) view.composer.PinchLayer(pinch.scale / view.pinchBegan, pinch.rotation)
    }

    // The grip: pulled away from the centre it scales the layer, pulled around it turns it.
    Item {
        x: parent.width - width / 2
        y: parent.height - height / 2
        width: Theme.target
        height: Theme.target
        scale: 1 / Math.max(0.1, view.imageLayer.layerScale)
        visible: view.imageLayer.highlighted

        Rectangle {
            anchors.centerIn: parent
            width: Theme.px(30)
            height: width
            radius: width / 2
            color: grip.active ? Theme.accentPressed : Theme.accent
            border.color: Theme.card
            border.width: Theme.border

            Icon { anchors.centerIn: parent; name: Icons.rotateRight; size: Theme.px(20); color: Theme.inkOnAccent }
        }

        DragHandler {
            id: grip

            target: null
            onActiveChanged: {
                if (active) {
                    const centre = view.centreInWindow()
                    const press = centroid.scenePressPosition
                    view.reach = Qt.vector2d(press.x - centre.x, press.y - centre.y)
                    view.composer.TouchLayer(view.imageLayer)
                } else {
                    view.composer.ReleaseLayer()
                }
            }
            onCentroidChanged: {
                if (!active || view.reach.length() === 0)
                    return
                const centre = view.centreInWindow()
                const now = Qt.vector2d(centroid.scenePosition.x - centre.x, centroid.scenePosition.y - centre.y)
                const turn = Math.atan2(now.y, now.x) - Math.atan2(view.reach.y, view.reach.x)
                view.composer.PinchLayer(now.length() / view.reach.length(), turn * 180 / Math.PI)
            }
        }
    }
}
