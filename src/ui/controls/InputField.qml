import QtQuick
import Ovra.Ui

// A one-line text field. It opens the app keyboard when the settings ask for that.
Selectable {
    id: field

    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias validator: input.validator
    property alias horizontalAlignment: input.horizontalAlignment
    property string placeholder
    // What the field is asked for, which the app keyboard shows when it covers the field.
    property string prompt
    property bool password: false

    // The user changed the text.
    signal edited
    // Enter was pressed on a real keyboard.
    signal accepted
    // The user is done with it, by any keyboard.
    signal editingFinished

    // Makes it ready to type into: a real keyboard types into it, or else the app keyboard opens for it.
    function takeFocus() {
        if (AccessState.appKeyboard)
            AccessState.EditFieldSoon(field, password)
        else
            input.forceActiveFocus()
    }

    function commit(entered: string): void {
        input.text = entered
        edited()
        editingFinished()
    }

    name: placeholder
    implicitWidth: Theme.px(320)
    implicitHeight: Theme.target
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.EditableText
    Accessible.passwordEdit: password
    onActivated: AccessState.appKeyboard ? AccessState.EditField(field, text, password) : takeFocus()

    Card {
        anchors.fill: parent
        border.color: input.activeFocus || field.hovered ? Theme.accent : Theme.outline
        border.width: input.activeFocus ? Theme.borderStrong : Theme.border
    }

    Label {
        anchors.fill: input
        leftPadding: input.leftPadding
        rightPadding: input.rightPadding
        visible: input.text === ""
        text: field.placeholder
        color: Theme.inkSoft
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: input.horizontalAlignment
    }

    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: Theme.px(16)
        anchors.rightMargin: Theme.px(16)
        enabled: !AccessState.appKeyboard
        clip: true
        color: Theme.ink
        font.family: Theme.font
        font.pixelSize: Theme.text
        verticalAlignment: TextInput.AlignVCenter
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        selectByMouse: true
        selectionColor: Theme.accent
        selectedTextColor: Theme.inkOnAccent
        onTextEdited: field.edited()
        onAccepted: field.accepted()
        onEditingFinished: field.editingFinished()
    }
}
