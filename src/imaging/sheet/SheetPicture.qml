import QtQuick
import Ovra.Ui
import Ovra.Imaging

// A tool's working picture, as large as its room allows. What the tool lays over the picture goes inside, in the
// picture's shown size.
Item {
    id: root

    required property Sheet sheet
    default property alias content: picture.data
    /// The shown picture, for mapping points onto its pixels.
    readonly property alias picture: picture

    onWidthChanged: sheet.areaSize = Qt.size(width, height)
    onHeightChanged: sheet.areaSize = Qt.size(width, height)
    Component.onCompleted: sheet.areaSize = Qt.size(width, height)

    ImageItem {
        id: picture

        anchors.centerIn: parent
        width: root.sheet.fittedSize.width
        height: root.sheet.fittedSize.height
        // Qt 6.4's linter does not know QImage, which the item takes as it is.
        image: root.sheet.texture // qmllint disable type
    }
}
