import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Personal

// The name, the times and the week days of one template.
ScreenPage {
    id: page

    required property TaskEditor view

    readonly property int margin: Theme.compact ? Theme.gap : Theme.gapLarge
    readonly property var dayNames: ["Niedziela", "Poniedziałek", "Wtorek", "Środa", "Czwartek", "Piątek", "Sobota"]

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: page.margin
        spacing: Theme.gap

        ScrollArea {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                width: parent.width
                text: Texts.tr("Nazwa zadania")
                font.bold: true
            }
            InputField {
                width: parent.width
                placeholder: Texts.tr("Nazwa zadania")
                maximumLength: 200
                onEdited: page.view.name = text

                // A plain binding would not outlive the app keyboard's first entry.
                Binding on text { value: page.view.name }
            }

            Flow {
                width: parent.width
                spacing: Theme.gap

                ActionButton {
                    icon: Icons.clock
                    caption: Texts.tr("Godzina rozpoczęcia") + ": " + page.view.startText
                    onActivated: page.view.EditStartDate()
                }
                ActionButton {
                    icon: Icons.clock
                    caption: Texts.tr("Godzina zakończenia") + ": " + page.view.endText
                    onActivated: page.view.EditEndDate()
                }
            }

            Label {
                width: parent.width
                text: Texts.tr("Dni tygodnia")
                font.bold: true
            }
            Flow {
                width: parent.width
                spacing: Theme.gapSmall

                Repeater {
                    model: 7

                    ActionButton {
                        required property int index

                        // Qt 6.4's linter does not see this file's ids inside a component.
                        caption: Texts.tr(page.dayNames[index]) // qmllint disable unqualified
                        // An icon either way, so that a day keeps its width and the next one stays under a
                        // pointer that dwells along the row.
                        icon: checked ? Icons.accept : Icons.circle
                        checked: page.view.days[index] ?? false // qmllint disable unqualified
                        Accessible.checkable: true
                        onActivated: page.view.SetDay(index) // qmllint disable unqualified
                    }
                }
            }

            Label {
                width: parent.width
                text: page.view.description
                textFormat: Text.StyledText
                color: Theme.inkSoft
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.maximumWidth: Theme.portrait ? page.width : Theme.px(520)
            Layout.fillHeight: false
            spacing: Theme.gap

            DialogButton { icon: Icons.close; caption: Texts.tr("Anuluj"); onActivated: page.view.Disable() }
            DialogButton {
                kind: ActionButton.Primary
                icon: Icons.accept
                caption: Texts.tr("Zapisz")
                onActivated: page.view.Save()
            }
        }
    }
}
