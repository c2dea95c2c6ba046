import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// The categories at the side, or on top in portrait; the rows of the chosen one; and the two ways out.
ScreenPage {
    id: page

    required property View_Settings view
    readonly property CatPanel category: view.panel.current
    readonly property int margin: Theme.compact ? Theme.gap : Theme.gapLarge

    onCategoryChanged: rows.contentY = 0

    GridLayout {
        anchors { fill: parent; margins: page.margin }
        columns: Theme.portrait ? 1 : 2
        rowSpacing: page.margin
        columnSpacing: page.margin

        GridLayout {
            // The help draws the categories.
            objectName: "settingsCategories"
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: Theme.portrait
            Layout.fillHeight: false
            Layout.preferredWidth: Theme.px(260)
            flow: Theme.portrait ? GridLayout.LeftToRight : GridLayout.TopToBottom
            rowSpacing: Theme.gapSmall
            columnSpacing: Theme.gapSmall

            Repeater {
                // Qt 6.4's linter does not know a property that holds a list of objects.
                model: page.view.panel.categories // qmllint disable type

                CatBtn {
                    required property CatPanel modelData

                    Layout.fillWidth: true
                    Layout.fillHeight: Theme.portrait
                    Layout.preferredWidth: 1
                    category: modelData
                    // Qt 6.4's linter does not see this file's ids inside a component.
                    checked: category === page.category // qmllint disable unqualified
                    onActivated: page.view.panel.ShowCategory(category.category) // qmllint disable unqualified
                }
            }
        }

        ColumnLayout {
            spacing: Theme.gap

            Label {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.gapSmall
                visible: !Theme.compact && !Theme.portrait
                text: page.category?.label ?? ""
                font.pixelSize: Theme.textTitle
                font.bold: true
            }

            ScrollArea {
                id: rows

                Layout.fillWidth: true
                Layout.fillHeight: true

                Repeater {
                    model: page.category?.rows ?? []

                    Loader {
                        required property InstanceSet modelData

                        width: parent?.width ?? 0
                        visible: modelData.shown
                        Component.onCompleted: setSource("rows/" + modelData.qml, { row: modelData })
                    }
                }
                Loader {
                    width: parent.width
                    visible: status === Loader.Ready
                    source: page.category?.content ?? ""
                    // A page of its own that shows what the panel offers besides its rows.
                    onLoaded: if (item.hasOwnProperty("panel")) item.panel = page.view.panel
                }
            }

            RowLayout {
                objectName: "settingsButtons"
                Layout.alignment: Qt.AlignRight
                Layout.maximumWidth: Theme.portrait ? page.width : Theme.px(520)
                Layout.fillHeight: false
                spacing: Theme.gap

                DialogButton { icon: Icons.close; caption: Texts.tr("Anuluj"); onActivated: page.view.Decline() }
                DialogButton {
                    kind: ActionButton.Primary
                    icon: Icons.accept
                    caption: Texts.tr("Zapisz")
                    onActivated: page.view.Accept()
                }
            }
        }
    }
}
