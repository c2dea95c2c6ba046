import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Library

ScreenPage {
    id: page

    required property View_PlacePicker view

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gap

        PickerHeader {
            id: header

            view: page.view
            searchable: page.view.searchable
            acceptCaption: page.view.elementChoice ? "" : Texts.tr("Tutaj")

            ActionButton {
                visible: caption !== ""
                icon: Icons[page.view.additionalIcon] ?? ""
                caption: Texts.tr(page.view.additionalCaption)
                showCaption: header.roomy
                onActivated: page.view.AdditionalButton()
            }
        }

        SymbolGrid {
            container: page.view.container
            order: 1
            emptyHint: page.view.searchText === "" ? "" : Texts.tr("Nic nie pasuje. Spróbuj wpisać coś innego.")
            Layout.fillWidth: true
            Layout.fillHeight: true

            EmptyHint {
                anchors { fill: parent; leftMargin: parent.backRoom }
                visible: page.view.folderIsEmpty && !page.view.elementChoice
                text: Texts.tr("Tu jeszcze nic nie ma. Wybierz to miejsce albo wróć.")
            }
        }
    }
}
