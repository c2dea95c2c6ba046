import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// The catalogue: one strip for each category of published resources, under the community screen's tabs.
CommunityPanel {
    id: panel

    required property Resources_Global view

    Item {
        anchors.fill: parent

        ScrollArea {
            id: scroll

            anchors.fill: parent
            spacing: panel.margin

            Card {
                width: parent?.width ?? 0
                height: actual.implicitHeight + 2 * Theme.gap
                visible: panel.view.hasActual
                radius: Theme.radiusLarge

                RowLayout {
                    id: actual

                    anchors { fill: parent; margins: Theme.gap }
                    spacing: Theme.gap

                    ImageItem {
                        Layout.preferredWidth: Theme.px(120)
                        Layout.preferredHeight: Theme.px(120)
                        visible: !empty
                        // Qt 6.4's linter does not know QImage, which the item takes as it is.
                        image: panel.view.actualImage // qmllint disable type
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.gapSmall

                        Label {
                            Layout.fillWidth: true
                            text: panel.view.actualTitle
                            font { pixelSize: Theme.textLarge; bold: true }
                        }
                        Label {
                            Layout.fillWidth: true
                            text: panel.view.actualDescription
                            color: Theme.inkSoft
                        }
                    }
                    ActionButton {
                        kind: ActionButton.Primary
                        icon: Icons.download
                        caption: Texts.tr("Dodaj do mojej chmury")
                        onActivated: panel.view.ActualDownload()
                    }
                }
            }

            Repeater {
                // Qt 6.4's linter does not know a property that holds a list of objects.
                model: panel.view.categories // qmllint disable type

                CatalogueStrip {
                    required property ResourcesCategory modelData

                    width: parent?.width ?? 0
                    category: modelData
                }
            }
        }

        Connections {
            target: panel.view

            function onScrolledToTop() { scroll.contentY = 0 }
        }

        EmptyHint {
            anchors.fill: parent
            // Qt 6.4's linter does not know a property that holds a list of objects.
            visible: panel.view.loaded && panel.view.categories.length === 0 // qmllint disable type
            text: Texts.tr("W katalogu nie ma teraz zasobów. Zajrzyj tu później.")
        }

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap
            visible: panel.view.loading

            Spinner { anchors.horizontalCenter: parent.horizontalCenter }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.tr("Wczytywanie katalogu")
                color: Theme.inkSoft
            }
        }
    }
}
