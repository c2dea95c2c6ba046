import QtQuick
import Ovra.Ui

// What lies over a tile: the icon of one without a symbol, a badge, the veil of a hidden one, and its selection.
Item {
    id: marks

    // A SymbolTile. Naming that type here would make the two files load each other, so the lines that use its side,
    // corner, edge and inset are marked for the linter.
    required property GridElement cell
    required property rect pictureArea

    readonly property int markSize: Math.max(Theme.px(28), Math.min(Theme.px(44), cell.side * 0.26)) // qmllint disable type
    readonly property bool marked: cell.look.marked

    component Disc: Rectangle {
        property alias icon: glyph.name
        property alias ink: glyph.color

        height: width
        radius: width / 2

        Icon { id: glyph; anchors.centerIn: parent; size: Math.max(1, parent.width * 0.68); color: Theme.inkOnAccent }
    }

    Icon {
        x: marks.pictureArea.x
        y: marks.pictureArea.y
        width: marks.pictureArea.width
        height: marks.pictureArea.height
        name: Icons[marks.cell.look.icon] ?? ""
        size: Math.max(1, Math.min(width, height) * 0.7)
    }

    Rectangle {
        anchors.fill: parent
        radius: marks.cell.corner // qmllint disable type
        color: marks.cell.look.hidden ? Theme.veil : "transparent"
        border.color: Theme.accent
        border.width: marks.marked ? marks.cell.edge + 1 : 0 // qmllint disable type
    }

    Column {
        x: marks.cell.inset // qmllint disable type
        y: marks.cell.inset // qmllint disable type
        spacing: Theme.border

        Disc { visible: marks.cell.look.hidden; width: marks.markSize; color: Theme.inkSoft; icon: Icons.hidden }
        Disc { visible: icon !== ""; width: marks.markSize; color: Theme.accent; icon: Icons[marks.cell.look.badge] ?? "" }
    }

    Selectable {
        id: checkPlace

        anchors.right: parent.right
        width: Math.min(Theme.target, marks.cell.side * 0.6) // qmllint disable type
        height: width
        visible: marks.cell.look.selectMode
        name: Texts.fill(Texts.tr("Zaznacz: {0}"), [marks.cell.name])
        Accessible.role: Accessible.CheckBox
        Accessible.checked: marks.marked
        onActivated: marks.cell.checkmarkClicked()

        Disc {
            anchors { top: parent.top; right: parent.right; margins: marks.cell.inset } // qmllint disable type
            width: marks.markSize
            color: marks.marked ? Theme.accent : checkPlace.pressed || checkPlace.hovered ? Theme.accentSoftPressed : Theme.card
            border.color: Theme.accent
            border.width: Theme.px(2)
            icon: marks.marked ? Icons.accept : ""
        }
    }
}
