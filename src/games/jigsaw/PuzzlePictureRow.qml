import QtQuick
import Ovra.Ui

// One of the jigsaw's own pictures in the list to choose from.
Item {
    id: row

    // What gives the pictures, by their index.
    required property var pictures
    required property int index
    required property string text

    // Qt 6.4's linter does not know QImage, which the item takes as it is.
    ImageItem { id: preview; width: row.height; height: row.height; image: row.pictures.Picture(row.index) } // qmllint disable type
    Label {
        anchors.left: preview.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: row.text
    }
}
