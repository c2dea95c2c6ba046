import QtQuick
import Ovra.Ui
import Ovra.Communication

// The cover and name of a book or a table as a button.
Selectable {
    id: button

    // As BookSwitcher describes it.
    required property var book
    // The open folder, named after the book.
    property string place
    property string blankCover: Icons.book
    property bool current: false
    property bool showsBook: true
    property string leadingIcon
    property string trailingIcon

    readonly property int arrowRoom: leadingIcon !== "" || trailingIcon !== "" ? Theme.icon + Theme.gapSmall : 0

    function slideIn(direction) {
        shift.from = -direction * Theme.px(48)
        slide.restart()
    }

    implicitHeight: Theme.target

    Card {
        anchors.fill: parent
        color: button.pressed ? Theme.accentSoftPressed : button.hovered ? Theme.accentSoft : Theme.card
    }

    Icon {
        x: !button.showsBook ? (button.width - width) / 2
         : button.leadingIcon !== "" ? Theme.gapSmall : button.width - button.arrowRoom
        anchors.verticalCenter: parent.verticalCenter
        name: button.leadingIcon + button.trailingIcon
    }

    Row {
        id: title

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: (button.leadingIcon !== "" ? 1 : -1) * button.arrowRoom / 2
        visible: button.showsBook
        spacing: Theme.px(10)
        transform: Translate { id: offset }

        SymbolImage {
            id: cover

            width: button.height - Theme.px(16)
            height: width
            level: 50
            symbolId: button.book.symbolId

            Icon { anchors.centerIn: parent; visible: !button.book.hasCover; name: button.blankCover }
        }

        Label {
            width: Math.min(Math.ceil(natural.advanceWidth) + 2, button.width - button.arrowRoom - cover.width - 3 * title.spacing)
            height: cover.height
            text: natural.text
            color: button.current ? Theme.ink : Theme.inkSoft
            font: natural.font
            wrapMode: Text.NoWrap
            elide: button.place === "" ? Text.ElideRight : Text.ElideLeft
        }
    }

    TextMetrics {
        id: natural

        font { family: Theme.font; pixelSize: button.current ? Theme.text : Theme.textSmall; bold: button.current }
        text: button.place === "" ? button.book.name : `${button.book.name}  ›  ${button.place}`
    }

    ParallelAnimation {
        id: slide

        NumberAnimation { id: shift; target: offset; property: "x"; to: 0; duration: 2 * Theme.quickMotion; easing.type: Easing.OutCubic }
        NumberAnimation { target: title; property: "opacity"; from: 0; to: 1; duration: 2 * Theme.quickMotion }
    }
}
