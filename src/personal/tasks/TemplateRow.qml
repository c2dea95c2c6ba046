import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// A template: its name and days, what can be done with it, and its steps, each of which a tap takes out.
Card {
    id: row

    required property var task
    readonly property int side: Theme.px(112)

    signal stepTapped(int step)
    signal chooseSteps
    signal edit
    signal accept
    signal remove

    implicitHeight: content.implicitHeight + 2 * Theme.gap

    ColumnLayout {
        id: content

        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gapSmall

        Label {
            Layout.fillWidth: true
            text: row.task.name
            font.pixelSize: Theme.textLarge
            font.bold: true
        }
        Label {
            Layout.fillWidth: true
            text: row.task.description
            textFormat: Text.StyledText
            color: Theme.inkSoft
            font.pixelSize: Theme.textSmall
        }

        // Beneath the name, so that long captions wrap onto another line instead of squeezing it.
        Flow {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            ActionButton {
                icon: Icons.symbol
                caption: Texts.tr("Wybierz piktogramy")
                onActivated: row.chooseSteps()
            }
            ActionButton {
                icon: Icons.edit
                caption: Texts.tr("Edytuj")
                onActivated: row.edit()
            }
            ActionButton {
                icon: Icons.today
                caption: Texts.tr("Dodaj na dziś")
                onActivated: row.accept()
            }
            ActionButton {
                kind: ActionButton.Danger
                icon: Icons.remove
                caption: Texts.tr("Usuń")
                onActivated: row.remove()
            }
        }

        Label {
            Layout.fillWidth: true
            visible: row.task.steps.length === 0
            text: Texts.tr("Bez piktogramów: wybierz je, aby zadanie miało kroki.")
            color: Theme.inkSoft
            font.pixelSize: Theme.textSmall
        }

        Flow {
            Layout.fillWidth: true
            visible: row.task.steps.length > 0
            spacing: Theme.gapSmall

            Repeater {
                model: row.task.steps

                SymbolTile {
                    required property var modelData
                    required property int index

                    // Qt 6.4's linter does not see this file's ids inside a component.
                    width: row.side // qmllint disable unqualified
                    height: row.side // qmllint disable unqualified
                    imageSize: row.side // qmllint disable unqualified
                    respectHierarchy: false
                    symbolId: modelData.symbolId
                    name: Texts.fill(Texts.tr("Usuń: {0}"), [look.text])
                    onActivated: row.stepTapped(index) // qmllint disable unqualified
                }
            }
        }
    }
}
