import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// Moves, scales and turns a layer a step at a time, for those who cannot drag or pinch.
GridLayout {
    id: buttons

    signal moved(int dx, int dy)
    signal scaled(int steps)
    signal turned(int steps)

    component Step: ActionButton {
        showCaption: false
    }

    columns: 4
    rowSpacing: Theme.gapSmall
    columnSpacing: Theme.gapSmall

    Step { icon: Icons.left; caption: Texts.tr("Warstwa w lewo"); onActivated: buttons.moved(-1, 0) }
    Step { icon: Icons.up; caption: Texts.tr("Warstwa w górę"); onActivated: buttons.moved(0, -1) }
    Step { icon: Icons.down; caption: Texts.tr("Warstwa w dół"); onActivated: buttons.moved(0, 1) }
    Step { icon: Icons.right; caption: Texts.tr("Warstwa w prawo"); onActivated: buttons.moved(1, 0) }
    Step { icon: Icons.zoomOut; caption: Texts.tr("Pomniejsz warstwę"); onActivated: buttons.scaled(-1) }
    Step { icon: Icons.zoomIn; caption: Texts.tr("Powiększ warstwę"); onActivated: buttons.scaled(1) }
    Step { icon: Icons.rotateLeft; caption: Texts.tr("Obróć warstwę w lewo"); onActivated: buttons.turned(-1) }
    Step { icon: Icons.rotateRight; caption: Texts.tr("Obróć warstwę w prawo"); onActivated: buttons.turned(1) }
}
