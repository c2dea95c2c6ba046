import QtQuick

// The floor of the figures on grids: a grid of plain pictures, with none of the app's own code.
GridView {
    id: grid

    property var pictures: []
    property int columns: 6
    property int rows: 4
    width: 1280
    height: 800
    cellWidth: width / columns
    cellHeight: height / rows
    cacheBuffer: 0
    reuseItems: true
    model: pictures

    delegate: Image {
        required property string modelData

        width: grid.cellWidth - 8
        height: grid.cellHeight - 8
        source: modelData
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
}
