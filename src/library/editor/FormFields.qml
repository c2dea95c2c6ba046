import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// One field for each form of a word, each under what it stands for. A form is stored as soon as it is typed.
ColumnLayout {
    id: fields

    required property var labels
    required property var forms

    signal saved(var forms)

    function collect() {
        const typed = []
        for (let i = 0; i < rows.count; ++i)
            typed.push(rows.itemAt(i).text)
        saved(typed)
    }

    spacing: Theme.gapSmall

    ScrollArea {
        id: area

        Layout.fillWidth: true
        Layout.fillHeight: true

        Repeater {
            id: rows

            model: fields.labels

            RowLayout {
                required property string modelData
                required property int index
                property alias text: field.text

                width: parent?.width ?? 0
                spacing: Theme.gap

                Label {
                    text: Texts.tr(parent.modelData)
                    horizontalAlignment: Text.AlignRight
                    // Qt 6.4's linter does not see this file's ids inside a component.
                    Layout.preferredWidth: Math.min(Theme.px(200), area.width * 0.35) // qmllint disable unqualified
                }
                InputField {
                    id: field

                    // Qt 6.4's linter does not see this file's ids inside a component.
                    text: fields.forms[parent.index] ?? "" // qmllint disable unqualified
                    placeholder: Texts.tr(parent.modelData)
                    Layout.fillWidth: true
                    // Qt 6.4's linter does not see this file's ids inside a component.
                    onEditingFinished: fields.collect() // qmllint disable unqualified
                }
            }
        }
    }
}
