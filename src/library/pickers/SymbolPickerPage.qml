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

        PickerHeader {
            view: page.view
            acceptCaption: Texts.tr("Gotowe")
            Layout.columnSpan: 2

            ActionButton {
                visible: page.view.ofSymbols
                icon: Icons.draw
                caption: Texts.tr("Narysuj")
                showCaption: false
                onActivated: page.view.AddFromDrawing()
            }
            ActionButton {
                visible: page.view.ofSymbols
                icon: Icons.camera
                caption: Texts.tr("Zrób zdjęcie")
                showCaption: false
                onActivated: page.view.AddFromCamera()
            }
            ActionButton {
                visible: page.view.ofSymbols
                icon: Icons.gallery
                caption: Texts.tr("Z galerii")
                showCaption: false
                onActivated: page.view.AddFromGallery()
            }
        }

        ScrollArea {
            Layout.preferredWidth: Theme.px(240)
            Layout.maximumHeight: strip.Layout.preferredHeight

            Repeater {
                model: page.view.tabs

                ActionButton {
                    required property var modelData
                    required property int index

                    width: parent?.width ?? 0
                    icon: Icons.folder
                    caption: Texts.fill("{0} [{1}]", [Texts.tr(modelData.name), modelData.count])
                    // Qt 6.4's linter does not see this file's ids inside a component.
                    checked: index === page.view.currentCategory // qmllint disable unqualified
                    checkedColor: modelData.color
                    onActivated: page.view.SwitchCategory(index) // qmllint disable unqualified
                }
            }
        }

        ChosenStrip {
            id: strip

            view: page.view
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(Theme.compact ? 84 : 108)
        }

        SymbolGrid {
            container: page.view.container
            order: 1
            emptyHint: Texts.tr("Nic nie pasuje. Spróbuj wpisać coś innego.")
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
