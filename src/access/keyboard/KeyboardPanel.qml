import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Access

// The app keyboard. It leaves the navigation bar in sight, and says what the field it covers asks for.
Surface {
    id: panel

    required property KeyboardOvra keyboard
    required property int suggestionCount

    function showText() {
        input.following = true
        input.text = keyboard.text
        input.cursorPosition = keyboard.caret
        input.following = false
    }

    x: Theme.contentArea.x
    y: Theme.contentArea.y
    width: Theme.contentArea.width
    height: Theme.contentArea.height
    Component.onCompleted: showText()
    onBackgroundTapped: keys.closeAdditionalKeys()

    Connections {
        target: panel.keyboard
        function onTextChanged() { panel.showText() }
        function onAnyClicked() { keys.closeAdditionalKeys() }
    }

    Rectangle { anchors.fill: parent; color: Theme.ground }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gap

        Label {
            text: panel.keyboard.prompt
            visible: text !== ""
            maximumLineCount: 2
            elide: Text.ElideRight
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: Theme.gap
            Layout.fillHeight: false
            Layout.preferredHeight: Theme.px(76)

            ActionButton {
                icon: Icons.close
                caption: Texts.tr("Zamknij")
                showCaption: !Theme.portrait
                Layout.fillHeight: true
                onActivated: { panel.keyboard.anyClicked(); panel.keyboard.Cancel() }
            }

            Card {
                border.color: Theme.outline
                Layout.fillWidth: true
                Layout.fillHeight: true

                TextInput {
                    id: input

                    property bool following: false

                    function report() {
                        if (!following)
                            panel.keyboard.SetCaretFromInput(cursorPosition === selectionStart ? selectionEnd : selectionStart, cursorPosition)
                    }

                    anchors { fill: parent; leftMargin: Theme.px(16); rightMargin: Theme.px(16) }
                    clip: true
                    color: Theme.ink
                    font { family: Theme.font; pixelSize: Theme.textTitle }
                    verticalAlignment: TextInput.AlignVCenter
                    echoMode: panel.keyboard.isPassword ? TextInput.Password : TextInput.Normal
                    passwordCharacter: "•"
                    // The keys that steer the pointer must not end up in the text.
                    readOnly: true
                    selectByMouse: true
                    selectionColor: Theme.accent
                    selectedTextColor: Theme.inkOnAccent
                    Accessible.role: Accessible.StaticText
                    Accessible.name: displayText
                    onCursorPositionChanged: { keys.closeAdditionalKeys(); report() }
                    onSelectedTextChanged: report()

                    Label {
                        anchors.fill: parent
                        visible: input.text === ""
                        // Clear of the caret, which stands at its start.
                        leftPadding: Theme.px(8)
                        text: panel.keyboard.placeholder
                        color: Theme.inkSoft
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                        font.pixelSize: Theme.textTitle
                    }

                    Rectangle {
                        x: Math.min(input.cursorRectangle.x, input.width - width)
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.borderStrong
                        height: Theme.textTitle * 1.2
                        color: Theme.accent
                    }
                }
            }

            ActionButton {
                icon: Icons.speak
                caption: Texts.tr("Czytaj")
                showCaption: !Theme.portrait
                kind: ActionButton.Primary
                visible: !panel.keyboard.isPassword
                Layout.fillHeight: true
                onActivated: { panel.keyboard.anyClicked(); panel.keyboard.Read() }
            }
        }

        Row {
            id: suggestions

            spacing: Theme.gap
            visible: !panel.keyboard.isPassword
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(64)
            Layout.preferredWidth: 0

            Repeater {
                model: panel.suggestionCount

                ActionButton {
                    required property int index

                    // Qt 6.4's linter does not see this file's ids inside a component.
                    width: (suggestions.width + suggestions.spacing) / panel.suggestionCount - suggestions.spacing // qmllint disable unqualified
                    height: suggestions.height // qmllint disable unqualified
                    caption: panel.keyboard.suggestions[index] ?? "" // qmllint disable unqualified
                    // An empty card is neither shown nor scanned.
                    visible: caption !== ""
                    Accessible.ignored: !visible
                    onActivated: { panel.keyboard.anyClicked(); panel.keyboard.SetWord(index) } // qmllint disable unqualified
                }
            }
        }

        KeyGrid {
            id: keys

            grid: panel.keyboard.grid
            checkedKeys: [panel.keyboard.isShiftOn ? "shift" : "", panel.keyboard.isAltOn ? "alt" : ""]
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
