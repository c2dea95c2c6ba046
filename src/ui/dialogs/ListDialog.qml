import QtQuick
import QtQuick.Layouts
import Ovra.Ui

Surface {
    id: popup

    required property ListController dialog
    readonly property var options: dialog.options
    readonly property var rows: dialog.rows
    readonly property string query: search.visible ? search.text.toLowerCase() : ""
    readonly property int matchCount: rows.filter(matches).length
    // A list that neither grows nor shrinks takes only the room that its rows need.
    readonly property bool fitsRows: !options.canSearch && !options.canAdd && rows.length > 0
    readonly property int tallest: Math.min(Theme.px(760), height - 2 * Theme.gap)
    readonly property int chrome: header.height + Theme.gap + 2 * card.padding
    // Rows that share the whole card stop growing here: two or three choices stretched over the screen look
    // unfinished, and a row this tall is still an easy target for dwell and touch.
    readonly property int tallestShare: Theme.px(128)
    readonly property int rowHeight: {
        const shares = options.fillAll ? Math.max(1, rows.length) : options.visibleAtOnce
        const share = Math.floor((tallest - chrome + list.spacing) / shares - list.spacing)
        return Math.max(Theme.target, options.fillAll ? Math.min(share, tallestShare) : share)
    }

    function matches(row) {
        return row.title.toLowerCase().includes(query)
    }

    function showSelected() {
        const place = rows.findIndex(row => row.selected) * (rowHeight + list.spacing) - (list.height - rowHeight) / 2
        list.contentY = Math.max(0, Math.min(place, list.implicitHeight - list.height))
    }

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: Texts.plain(dialog.title)
    onQueryChanged: list.contentY = 0
    Component.onCompleted: {
        layout.ensurePolished()
        showSelected()
    }

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    Card {
        id: card

        readonly property int padding: Theme.compact ? Theme.gap : Theme.gapLarge

        anchors.centerIn: parent
        width: Math.min(Theme.px(760), popup.width - 2 * Theme.gap)
        height: popup.fitsRows ? Math.min(popup.tallest, popup.chrome + list.implicitHeight) : popup.tallest
        radius: Theme.radiusLarge
        color: Theme.ground

        ColumnLayout {
            id: layout

            anchors.fill: parent
            anchors.margins: card.padding
            spacing: Theme.gap

            RowLayout {
                id: header

                spacing: Theme.gap

                Label {
                    Layout.fillWidth: true
                    visible: !search.visible
                    text: popup.dialog.title
                    font.pixelSize: Theme.textLarge
                    font.bold: true
                }
                InputField { id: search; Layout.fillWidth: true; visible: false; placeholder: Texts.tr("Wpisz szukany tekst") }
                ActionButton {
                    visible: popup.options.canSearch
                    icon: Icons.search
                    name: Texts.tr("Szukaj")
                    checked: search.visible
                    scanOrder: 1
                    onActivated: {
                        search.text = ""
                        search.visible = !search.visible
                        if (search.visible)
                            search.takeFocus()
                    }
                }
                ActionButton {
                    visible: popup.options.canAdd
                    kind: ActionButton.Primary
                    icon: Icons.add
                    caption: Texts.tr("Dodaj")
                    showCaption: !search.visible
                    scanOrder: 1
                    onActivated: popup.dialog.AddButton()
                }
                ActionButton { icon: Icons.close; name: Texts.tr("Zamknij"); onActivated: popup.dialog.Disable() }
            }

            ScrollArea {
                id: list

                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: Math.max(0, popup.matchCount * (popup.rowHeight + spacing) - spacing)
                spacing: Theme.px(8)

                Repeater {
                    model: popup.rows

                    ListDialogRow {
                        width: parent.width
                        // Qt 6.4's linter does not see this file's ids inside a component.
                        height: popup.rowHeight // qmllint disable unqualified
                        visible: popup.matches(modelData) // qmllint disable unqualified
                        list: popup.dialog // qmllint disable unqualified
                        large: popup.options.fillAll // qmllint disable unqualified
                    }
                }
            }
        }

        Label {
            anchors.centerIn: parent
            width: layout.width
            visible: popup.matchCount === 0
            text: popup.rows.length === 0 ? Texts.tr(popup.options.emptyHint) : Texts.tr("Nic nie znaleziono")
            color: Theme.inkSoft
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
