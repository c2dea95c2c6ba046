import QtQuick
import Ovra.Ui

// Narrow enough to leave the navigation bar free, at the side or at the top.
Column {
    x: Math.round((parent.width - width) / 2)
    y: Theme.gap + (Theme.portrait ? Theme.barThickness : 0)
    width: Math.min(Theme.px(680), parent.width - 2 * (Theme.gap + (Theme.portrait ? 0 : Theme.barThickness)))
    spacing: Theme.gapSmall
}
