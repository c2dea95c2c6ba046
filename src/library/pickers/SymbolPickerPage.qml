import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Library

ScreenPage {
    id: page

    required property View_PickElements view

    GridLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        columns: 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        PickerHeader { view: page.view; acceptCaption: Texts.tr("Gotowe"); Layout.columnSpan: 2 }

        ChosenStrip {
            view: page.view
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(Theme.compact ? 84 : 108)
        }

        ScrollArea {
            Layout.columnSpan: Theme.portrait ? 2 : 1
            Layout.fillWidth: Theme.portrait
            Layout.fillHeight: !Theme.portrait
            Layout.preferredWidth: Theme.px(230)

            Repeater {
                model: page.view.tabs

                ActionButton {
                    required property var modelData
                    required property int index

                    width: parent?.width ?? 0
                    icon: Icons.folder
                    caption: Texts.fill("{0} [{1}]", [Texts.tr(modelData.name), modelData.count])
                    checked: index === page.view.currentCategory
                    checkedColor: modelData.color
                    onActivated: page.view.SwitchCategory(index)
                }
            }
        }

        SymbolGrid {
            container: page.view.container
            order: 1
            emptyHint: Texts.tr("Nic nie pasuje. Spróbuj wpisać coś innego.")
            Layout.columnSpan: Theme.portrait ? 2 : 1
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
