import QtQuick
import Ovra.Ui

// The one control. It draws nothing: show `pressed` and `hovered`, and give it a `name`.
SelectableItem {
    Accessible.role: Accessible.Button
    Accessible.name: Texts.plain(name)
    Accessible.ignored: !visible
    Accessible.onPressAction: Activate()
}
