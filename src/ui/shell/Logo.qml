import QtQuick
import Ovra.Ui

Image {
    property int size: Theme.px(128)

    source: "qrc:/content/desktop/ovra.svg"
    sourceSize: Qt.size(size, size)
}
