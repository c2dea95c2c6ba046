import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Library

// What the editor offers for the symbol: its words, its place among the others, a copy, and a new picture.
ColumnLayout {
    id: tools

    required property View_EditElement view

    readonly property bool wide: width >= Theme.px(400)

    spacing: Theme.gapSmall

    component Tool: ActionButton {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.maximumHeight: Theme.target + Theme.px(16)
    }

    Label {
        // Standing, the composer's name field right above says it, and its room goes to the composer.
        visible: !Theme.portrait
        text: tools.view.symbolName
        font { pixelSize: Theme.textTitle; bold: true }
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.target
    }

    GridLayout {
        columns: tools.wide ? 2 : 1
        rowSpacing: Theme.gapSmall
        columnSpacing: Theme.gapSmall
        Layout.fillWidth: true

        // A count and its noun read as one: the layout narrows the longer captions, which break between their words,
        // and not these, whose noun would break inside itself.
        Tool {
            icon: Icons.synonyms
            caption: Texts.counted("{0} {0:Synonim|Synonimy|Synonimów}", [tools.view.synonymsCount])
            Layout.minimumWidth: implicitWidth
            onActivated: tools.view.AddSynonym()
        }
        Tool {
            icon: Icons.suggestions
            caption: Texts.counted("{0} {0:Sugestia|Sugestie|Sugestii}", [tools.view.suggestionsCount])
            Layout.minimumWidth: implicitWidth
            onActivated: tools.view.AddSugestions()
        }
        Tool { icon: Icons.folderUp; caption: Texts.tr("Rodzice"); onActivated: tools.view.ShowParents() }
        Tool { icon: Icons.children; caption: Texts.tr("Dzieci"); onActivated: tools.view.ShowChildrens() }
        Tool { icon: Icons.copy; caption: Texts.tr("Duplikuj"); onActivated: tools.view.EditDuplicate() }
        Tool {
            icon: Icons.grammar
            caption: Texts.counted("Gramatyka ({0} {0:Odmiana|Odmiany|Odmian})", [tools.view.conjugationsCount])
            onActivated: tools.view.EnableEditor()
        }
        // In place of the picture, where the composer's buttons lay a picture over it.
        Tool { visible: tools.view.own; icon: Icons.camera; caption: Texts.tr("Zastąp zdjęciem"); onActivated: tools.view.GetFromCamera() }
        Tool { visible: tools.view.own; icon: Icons.gallery; caption: Texts.tr("Zastąp z galerii"); onActivated: tools.view.GetFromGallery() }
    }

    Item { Layout.fillHeight: true }

    Label {
        visible: !tools.view.own
        text: Texts.tr("To symbol podstawowy: jego obrazek i gramatyka się nie zmieniają.")
        color: Theme.inkSoft
        font.pixelSize: Theme.textSmall
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
}
