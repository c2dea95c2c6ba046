import QtQuick
import Ovra.Ui

// The window's layers, in the order of the enum `Layer`.
Rectangle {
    id: stage

    readonly property list<Item> layers: [screens, panels, navigation, popups, busy, dialogs, keyboard, notices, pointer]
    // The navigation bar says in its `contentArea` what room it leaves to the screens.
    readonly property rect contentArea: navigation.children[0]?.contentArea ?? Qt.rect(0, 0, width, height)
    // The body text's type, for what Qt itself draws on the stage.
    readonly property font textFont: Qt.font({ family: Theme.font, pixelSize: Theme.text })

    component ContentLayer: Item {
        required property rect area

        x: area.x
        y: area.y
        width: area.width
        height: area.height
    }

    anchors.fill: parent
    color: Theme.ground

    Binding { target: Theme; property: "viewport"; value: Qt.size(stage.width, stage.height) }
    Binding { target: Theme; property: "contentArea"; value: stage.contentArea }

    ContentLayer { id: screens; area: stage.contentArea }
    ContentLayer { id: panels; area: stage.contentArea }
    Item { id: navigation; anchors.fill: parent }
    Item { id: popups; anchors.fill: parent }
    Item { id: busy; anchors.fill: parent }
    Item { id: dialogs; anchors.fill: parent }
    Item { id: keyboard; anchors.fill: parent }
    Item { id: notices; anchors.fill: parent }
    Item { id: pointer; anchors.fill: parent }
}
