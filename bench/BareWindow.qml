import QtQuick

// The floor of the launch: a window with one line of text.
Rectangle {
    width: 1280
    height: 800
    color: "#faf7f2"

    Text { anchors.centerIn: parent; text: "Ovra"; font.pixelSize: 48 }
}
