import QtQuick
import Ovra.Ui

// The picture of a resource tile or a row: its own picture, an icon of the app, or the app's logo.
Item {
    id: picture

    // A property's name in `Icons`.
    property string icon
    property bool logo
    property var image

    ImageItem {
        anchors.fill: parent
        // Qt 6.4's linter does not know QImage, which the item takes as it is.
        image: picture.image // qmllint disable type
        visible: !empty
    }
    Icon {
        anchors.centerIn: parent
        name: Icons[picture.icon] ?? ""
        size: Math.min(parent.width, parent.height) * 0.7
        visible: picture.icon !== "" && !picture.logo
    }
    Logo {
        anchors.fill: parent
        visible: picture.logo
    }
}
