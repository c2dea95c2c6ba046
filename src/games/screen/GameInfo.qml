import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Games

// One game: what it is, its levels, the Play button and the best ten of the chosen level.
Item {
    id: info

    required property View_Entertaiment view
    readonly property var game: view.game >= 0 && view.game < view.games.length ? view.games[view.game] : null
    readonly property bool scored: game !== null && game.scored
    readonly property bool narrow: width < Theme.px(900)

    GridLayout {
        anchors.fill: parent
        columns: info.narrow ? 1 : 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gapLarge

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: Theme.compact ? Theme.gapSmall : Theme.gap

            RowLayout {
                spacing: Theme.gap

                ActionButton {
                    icon: Icons.back
                    caption: Texts.tr("Wszystkie gry")
                    showCaption: false
                    scanOrder: SelectableItem.ScanTools
                    onActivated: info.view.OpenSelf()
                }
                Label {
                    Layout.fillWidth: true
                    text: info.game ? Texts.tr(info.game.title) : ""
                    font.pixelSize: Theme.textTitle
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.text
                    elide: Text.ElideRight
                }
            }
            Label {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: Theme.text * 2
                text: info.game ? Texts.tr(info.game.description) : ""
                wrapMode: Text.WordWrap
                fontSizeMode: Text.VerticalFit
                minimumPixelSize: Theme.textSmall
                verticalAlignment: Text.AlignTop
                elide: Text.ElideRight
            }
            GridLayout {
                id: levelButtons

                // Side by side while every caption fits on one line, else one under another. The room is the
                // page's share for this column, not the layout's own width, which follows the columns chosen here
                // and could make them come and go for ever.
                readonly property real room: info.narrow || !info.scored ? info.width
                                                                         : (info.width - Theme.gapLarge) / 2
                readonly property bool fits: {
                    let needed = (levels.count - 1) * columnSpacing
                    for (let i = 0; i < levels.count; ++i) {
                        const button = levels.itemAt(i)
                        needed += button ? button.implicitWidth : 0
                    }
                    return needed <= room
                }

                Layout.fillWidth: true
                columns: fits ? Math.max(1, levels.count) : 1
                columnSpacing: Theme.gap
                rowSpacing: Theme.compact ? Theme.gapSmall : Theme.gap
                visible: levels.count > 0

                Repeater {
                    id: levels

                    model: info.view.levels

                    ActionButton {
                        required property int index
                        required property string modelData

                        Layout.fillWidth: true
                        caption: Texts.tr(modelData)
                        icon: Icons.level
                        // Qt 6.4's linter does not see this file's ids inside a delegate.
                        checked: info.view.currentLevelID === index // qmllint disable unqualified
                        scanOrder: SelectableItem.ScanContent
                        // Qt 6.4's linter does not see this file's ids inside a delegate.
                        onActivated: info.view.OpenLevel(index) // qmllint disable unqualified
                    }
                }
            }
            ActionButton {
                Layout.fillWidth: true
                icon: Icons.play
                caption: Texts.tr("Graj")
                kind: ActionButton.Primary
                enabled: info.view.playable
                scanOrder: SelectableItem.ScanAction
                onActivated: info.view.Play()
            }
        }

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            visible: info.scored

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.gap
                spacing: Theme.gapSmall

                RowLayout {
                    spacing: Theme.gap

                    Icon { name: Icons.trophy }
                    Label {
                        Layout.fillWidth: true
                        text: Texts.tr("Najlepsze wyniki")
                        font.pixelSize: Theme.textLarge
                        font.bold: true
                        elide: Text.ElideRight
                    }
                }
                Label {
                    Layout.fillWidth: true
                    visible: info.view.currentLevelID < 0
                    text: Texts.tr("Wybierz poziom, aby zobaczyć najlepsze wyniki.")
                    color: Theme.inkSoft
                    wrapMode: Text.WordWrap
                }
                Repeater {
                    model: info.view.positions

                    ScoreRow {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.maximumHeight: Theme.px(44)
                    }
                }
                Item { Layout.fillHeight: true }
            }
        }
    }
}
