import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Library

// The picture on the left, where the composer works on it, and the symbol's words on the right.
ScreenPage {
    id: page

    required property View_EditElement view

    readonly property int margin: Theme.compact ? Theme.gapSmall : Theme.gap

    GridLayout {
        anchors.fill: parent
        anchors.margins: page.margin
        columns: Theme.portrait ? 1 : 2
        rowSpacing: page.margin
        columnSpacing: page.margin

        Card {
            id: pictureArea

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: Theme.portrait ? -1 : (page.width - 3 * page.margin) * 0.55
            Layout.preferredHeight: -1

            ComposerPlace { anchors.fill: parent; anchors.margins: Theme.gap; view: page.view }
        }

        Card {
            // Standing, the tools take only the room they need, and the composer keeps the rest for its many
            // controls; the grammar panel's long lists share the height with it.
            readonly property bool shareHeight: !Theme.portrait || page.view.grammar.open

            Layout.fillWidth: true
            Layout.fillHeight: shareHeight
            Layout.preferredWidth: Theme.portrait ? -1 : (page.width - 3 * page.margin) * 0.45
            Layout.preferredHeight: !Theme.portrait ? -1
                                  : shareHeight ? (page.height - 3 * page.margin) * 0.5
                                  : tools.implicitHeight + 2 * Theme.gap

            EditorTools {
                id: tools

                anchors.fill: parent
                anchors.margins: Theme.gap
                visible: !page.view.grammar.open
                view: page.view
            }

            GrammarPanel {
                anchors.fill: parent
                anchors.margins: Theme.gap
                visible: page.view.grammar.open
                grammar: page.view.grammar
            }
        }
    }
}
