import QtQuick
import QtQuick.Layouts
import Ovra.Ui

DialogFrame {
    id: frame

    required property GridContainerSettings dialog

    component Heading: Label {
        width: parent.width
        color: Theme.inkSoft
        font.pixelSize: Theme.textSmall
    }

    title: dialog.title
    icon: Icons.grid
    buttons: [
        DialogButton { icon: Icons.close; caption: Texts.tr("Anuluj"); onActivated: frame.dialog.Decline() },
        DialogButton { icon: Icons.accept; caption: Texts.tr("Zapisz"); kind: ActionButton.Primary; onActivated: frame.dialog.Accept() }
    ]

    RowLayout {
        width: parent.width
        spacing: Theme.gap

        GridPreview {
            // The grid's own shape, in a box that one row of the panel holds.
            readonly property size room: frame.dialog.room.width > 0 && frame.dialog.room.height > 0 ? frame.dialog.room : Qt.size(150, 96)
            readonly property real fit: Math.min(Theme.px(150) / room.width, Theme.px(120) / room.height)

            Layout.preferredWidth: Math.max(Theme.px(48), Math.round(room.width * fit))
            Layout.preferredHeight: Math.max(Theme.px(48), Math.round(room.height * fit))
            cols: frame.dialog.cols
            rows: frame.dialog.rows
            spacing: frame.dialog.spacing
        }

        Label {
            Layout.fillWidth: true
            text: Texts.fill(Texts.tr("Kolumny: {0}"), [frame.dialog.cols]) + "\n" + Texts.fill(Texts.tr("Wiersze: {0}"), [frame.dialog.rows])
        }

        ActionButton {
            icon: Icons.minus
            name: Texts.tr("Mniej kolumn")
            enabled: frame.dialog.cols > frame.dialog.minCols
            onActivated: frame.dialog.cols -= 1
        }

        ActionButton {
            icon: Icons.add
            name: Texts.tr("Więcej kolumn")
            enabled: frame.dialog.cols < frame.dialog.maxCols
            onActivated: frame.dialog.cols += 1
        }
    }

    Heading { text: Texts.tr("Odstępy między symbolami") }

    BtnsGroup {
        width: parent.width
        current: frame.dialog.spacing
        choices: [{ value: 0, icon: Icons.gapNone, caption: Texts.tr("Bez odstępów") },
                  { value: 5, icon: Icons.gapSmall, caption: Texts.tr("Małe odstępy") },
                  { value: 20, icon: Icons.gapBig, caption: Texts.tr("Duże odstępy") }]
        onChosen: value => frame.dialog.spacing = value
    }

    Heading { text: Texts.tr("Sposób przeglądania") }

    BtnsGroup {
        width: parent.width
        visible: !frame.dialog.styleBlocked
        // The styles with page numbers are pages too.
        current: frame.dialog.style < 3 ? 4 : frame.dialog.style
        choices: [{ value: 4, icon: Icons.pages, caption: Texts.tr("Strony") },
                  { value: 5, icon: Icons.scrollbar, caption: Texts.tr("Pasek przewijania") },
                  { value: 3, icon: Icons.swipe, caption: Texts.tr("Przesuwanie palcem") }]
        onChosen: value => frame.dialog.style = value
    }

    Label {
        width: parent.width
        visible: frame.dialog.styleBlocked
        text: Texts.tr("Przy tym sposobie sterowania symbole są zawsze podzielone na strony.")
    }

    Heading { visible: sorting.visible; text: Texts.tr("Kolejność symboli") }

    ActionButton {
        id: sorting

        width: parent.width
        visible: caption !== ""
        icon: Icons.sort
        caption: frame.dialog.sorting
        onActivated: frame.dialog.ChangeSortingOrder()
    }
}
