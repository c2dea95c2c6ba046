import QtQuick
import Ovra.Ui

// A text of several lines. It opens the app keyboard when the settings ask for that.
Selectable {
    id: field

    property alias text: input.text
    property string placeholder

    // The user is done with it, by any keyboard.
    signal editingFinished

    function commit(entered: string): void {
        input.text = entered
        editingFinished()
    }

    name: placeholder
    implicitHeight: Theme.target * 2
    Accessible.role: Accessible.EditableText
    onActivated: AccessState.appKeyboard ? AccessState.EditField(field, text, false) : input.forceActiveFocus()

    Card {
        anchors.fill: parent
        border.color: input.activeFocus || field.hovered ? Theme.accent : Theme.outline
        border.width: input.activeFocus ? Theme.borderStrong : Theme.border
    }

    Label {
        anchors { fill: parent; margins: Theme.px(12) }
        visible: input.text === "" && !input.activeFocus
        text: field.placeholder
        color: Theme.inkSoft
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignTop
    }

    Flickable {
        id: scroller

        anchors { fill: parent; margins: Theme.px(12) }
        contentHeight: input.contentHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        TextEdit {
            id: input

            width: scroller.width
            height: Math.max(scroller.height, contentHeight)
            enabled: !AccessState.appKeyboard
            color: Theme.ink
            font.family: Theme.font
            font.pixelSize: Theme.text
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            selectByMouse: true
            selectionColor: Theme.accent
            selectedTextColor: Theme.inkOnAccent
            onActiveFocusChanged: if (!activeFocus) field.editingFinished()
            onCursorRectangleChanged: {
                if (cursorRectangle.y + cursorRectangle.height > scroller.contentY + scroller.height)
                    scroller.contentY = cursorRectangle.y + cursorRectangle.height - scroller.height
                else if (cursorRectangle.y < scroller.contentY)
                    scroller.contentY = cursorRectangle.y
            }
        }
    }
}
