import QtQuick
import Ovra.Ui

// A symbol's picture, or a grey sign when it has none.
SymbolImageItem {
    id: image

    Loader {
        anchors.centerIn: parent
        active: image.missing
        sourceComponent: Icon {
            name: Icons.picture
            color: Theme.outline
            // Qt 6.4's linter does not see this file's ids inside a component.
            size: Math.max(1, Math.min(image.width, image.height) * 0.6) // qmllint disable unqualified
        }
    }
}
