import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Library

// A picker's way out, its title or search field, and its answer. Children go between the search and the answer.
RowLayout {
    id: header

    required property PickerView view
    default property alias extras: extraButtons.data
    property bool searchable: true
    property string acceptCaption
    property bool searching: false

    readonly property bool roomy: !Theme.portrait && !Theme.compact

    spacing: Theme.gap
    Layout.fillHeight: false

    Connections {
        target: header.view
        function onOpened() { header.searching = false }
        function onSearchTextChanged() { field.text = header.view.searchText }
    }

    ActionButton { icon: Icons.close; caption: Texts.tr("Anuluj"); showCaption: header.roomy; onActivated: header.view.Decline() }

    Label {
        visible: !header.searching
        text: Texts.counted(header.view.title, header.view.titleValues)
        font { pixelSize: Theme.textLarge; bold: true }
        fontSizeMode: Text.Fit
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.target
    }

    InputField {
        id: field

        visible: header.searching
        placeholder: Texts.tr("Wpisz tekst")
        Layout.fillWidth: true
        onEdited: header.view.searchText = text
    }

    ActionButton {
        visible: header.searchable
        icon: Icons.search
        caption: Texts.tr("Szukaj")
        showCaption: header.roomy
        checked: header.searching
        onActivated: {
            header.searching = !header.searching
            header.searching ? field.Activate() : header.view.searchText = ""
        }
    }

    Row { id: extraButtons }

    ActionButton {
        visible: caption !== ""
        kind: ActionButton.Primary
        icon: Icons.accept
        caption: header.acceptCaption
        onActivated: header.view.Complete()
    }
}
