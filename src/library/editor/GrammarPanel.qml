import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Library

// The word type of an own symbol, and what goes with it: its noun class, or its verb or adjective forms.
ColumnLayout {
    id: panel

    required property EditData grammar

    // What each noun class and verb form stands for, in the order of their numbers.
    readonly property var persons: ["ja", "ty", "on", "ona", "ono", "my", "wy", "oni", "one"]
    readonly property var genders: ["rodzaj męski", "rodzaj żeński", "rodzaj nijaki lub mnogi"]

    spacing: Theme.gapSmall

    RowLayout {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        // Not "back": the navigation bar's way back leaves the whole editor.
        ActionButton {
            icon: Icons.accept
            caption: Texts.tr("Gotowe")
            showCaption: panel.width >= Theme.px(400)
            onActivated: panel.grammar.Disable()
        }

        ActionButton {
            icon: Icons.grammar
            caption: Texts.fill(Texts.tr("Typ: {0}"), [Texts.tr(panel.grammar.typeName)])
            Layout.fillWidth: true
            onActivated: panel.grammar.ChangePictogramType()
        }
    }

    Label {
        visible: panel.grammar.panel === EditData.NoPanel
        text: Texts.tr("Ten typ słowa nie ma form. Wybierz inny typ, aby podać formy.")
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    ScrollArea {
        visible: panel.grammar.panel === EditData.NounPanel
        Layout.fillWidth: true
        Layout.fillHeight: true

        Repeater {
            model: panel.persons

            ActionButton {
                required property string modelData
                required property int index

                width: parent?.width ?? 0
                icon: checked ? Icons.accept : Icons.person
                caption: Texts.tr(modelData)
                // Qt 6.4's linter does not see this file's ids inside a component.
                checked: panel.grammar.nounClass === index + 1 // qmllint disable unqualified
                checkedColor: Theme.success
                // Qt 6.4's linter does not see this file's ids inside a component.
                onActivated: panel.grammar.ChangeNoun(index + 1) // qmllint disable unqualified
            }
        }
    }

    FormFields {
        visible: panel.grammar.panel === EditData.VerbPanel
        labels: panel.persons
        forms: panel.grammar.verbs
        onSaved: forms => panel.grammar.SaveVerbs(forms)
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    FormFields {
        visible: panel.grammar.panel === EditData.AdjectivePanel
        labels: panel.genders
        forms: panel.grammar.adjectives
        onSaved: forms => panel.grammar.SaveAdjectives(forms)
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
