import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Library

// The two tabs and the search above the symbols, and edit mode's tools below them.
ScreenPage {
    id: page

    required property View_Book view

    readonly property int margin: Theme.compact ? Theme.gapSmall : Theme.gap
    readonly property bool roomy: !Theme.portrait && !Theme.compact

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: page.margin
        spacing: page.margin

        RowLayout {
            // The help draws this row and the symbols.
            objectName: "libraryTools"
            // Full screen gives its room to the symbols.
            visible: !page.view.fullscreenMode
            spacing: Theme.gap
            Layout.fillHeight: false

            Label {
                visible: !page.view.searching
                text: page.view.folderName || Texts.tr("Biblioteka symboli")
                font { pixelSize: Theme.textLarge; bold: true }
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.target
            }

            InputField {
                id: search

                visible: page.view.searching
                placeholder: Texts.tr("Szukaj symbolu")
                Layout.fillWidth: true
                onEdited: page.view.searchText = text

                Connections {
                    target: page.view
                    function onSearchTextChanged() { search.text = page.view.searchText }
                }
            }

            ActionButton {
                icon: page.view.searching ? Icons.close : Icons.search
                caption: page.view.searching ? Texts.tr("Zamknij wyszukiwanie") : Texts.tr("Szukaj")
                showCaption: page.roomy
                checked: page.view.searching
                onActivated: {
                    page.view.searching = !page.view.searching
                    if (page.view.searching)
                        search.Activate()
                }
            }

            ActionButton {
                icon: Icons.folder
                caption: Texts.tr("Kategorie")
                checked: page.view.catalogsMode
                onActivated: page.view.ShowCategories()
            }

            ActionButton {
                icon: Icons.apps
                caption: Texts.tr("Wszystkie")
                checked: !page.view.catalogsMode
                onActivated: page.view.ShowAll()
            }
        }

        Item {
            objectName: "librarySymbols"
            Layout.fillWidth: true
            Layout.fillHeight: true

            SymbolGrid {
                anchors.fill: parent
                container: page.view.container
                emptyHint: page.view.searchText !== "" ? Texts.tr("Nic nie pasuje. Spróbuj wpisać coś innego.")
                                                       : Texts.tr("Tu nie ma jeszcze symboli.")
            }

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gapLarge
                visible: page.view.emptyFolder !== ""
                spacing: Theme.gap

                EmptyHint { width: parent.width; padding: 0; text: Texts.tr("Brak dalszych piktogramów w symbolu") }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font { pixelSize: Theme.textLarge; bold: true }
                    text: page.view.emptyFolder
                }
                EmptyHint {
                    width: parent.width
                    padding: 0
                    visible: page.view.inEditMode
                    text: Texts.tr("Naciśnij „Dodaj”, aby dodać tu własne symbole.")
                }
            }
        }

        LibraryEditBar {
            visible: page.view.inEditMode
            view: page.view
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
        }
    }
}
