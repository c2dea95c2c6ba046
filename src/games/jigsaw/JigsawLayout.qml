import QtQuick

// Where the board and the tray lie, for the pieces and the cells.
QtObject {
    required property Item board
    required property Item tray
    required property real cellWidth
    required property real cellHeight
    required property real looseSize
    required property real aspect
    // Whether a piece is chosen first and then only the places are offered.
    required property bool stepwise
    // The kind of drag that pieces are.
    readonly property int kind: 41
}
