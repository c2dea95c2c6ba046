import QtQuick

// The floor of the figures on grids: a grid of plain pictures, with none of the app's own code, in a window of the
// app's size.
Rectangle {
    width: 1280
    height: 800
    color: "#faf7f2"

    GridView {
        id: grid

        property var pictures: []
        property int columns: 6
        property int rows: 4
        // Unless set, the cells share the window.
        property size cell: Qt.size(0, 0)
        // When set, the pictures of every page shown stay decoded, as the board keeps its own.
        property bool keep: false
        property var kept: ({})

        objectName: "grid"
        anchors.centerIn: parent
        cellWidth: cell.width > 0 ? cell.width : parent.width / columns
        cellHeight: cell.height > 0 ? cell.height : parent.height / rows
        width: cellWidth * columns
        height: cellHeight * rows
        cacheBuffer: 0
        reuseItems: true
        clip: true
        model: pictures
        onPicturesChanged: {
            // Appended one by one, so that the pictures kept before are not made again.
            for (const picture of keep ? pictures : []) {
                if (picture && !kept[picture]) {
                    kept[picture] = true;
                    keptPictures.append({ picture: picture });
                }
            }
        }

        delegate: Rectangle {
            required property string modelData

            width: grid.cellWidth - 8
            height: grid.cellHeight - 8
            radius: 12
            color: "white"

            Image {
                anchors.fill: parent
                anchors.margins: 8
                source: parent.modelData
                sourceSize: Qt.size(width, height)
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
        }
    }

    Repeater {
        model: ListModel {
            id: keptPictures
        }

        Image {
            required property string picture

            visible: false
            width: grid.cellWidth - 24
            height: grid.cellHeight - 24
            source: picture
            sourceSize: Qt.size(width, height)
            asynchronous: true
        }
    }
}
