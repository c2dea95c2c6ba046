import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Imaging

DialogFrame {
    id: frame

    required property GridToPDF dialog
    readonly property var page: dialog.samplePage
    readonly property bool saved: dialog.savedText !== ""

    component Counter: RowLayout {
        id: counter

        property string pattern
        property string less
        property string more
        property int value
        property int most

        signal chosen(int value)

        spacing: Theme.gapSmall

        Label { Layout.fillWidth: true; text: Texts.fill(counter.pattern, [counter.value]) }
        ActionButton { icon: Icons.minus; name: counter.less; enabled: counter.value > 1; onActivated: counter.chosen(counter.value - 1) }
        ActionButton { icon: Icons.add; name: counter.more; enabled: counter.value < counter.most; onActivated: counter.chosen(counter.value + 1) }
    }

    title: dialog.title || Texts.tr("Drukuj do PDF")
    icon: Icons.printer
    cardWidth: Theme.px(900)
    buttons: [
        DialogButton { icon: Icons.close; caption: Texts.tr("Zamknij"); stacked: Theme.portrait; onActivated: frame.dialog.Close() },
        DialogButton {
            kind: frame.saved ? ActionButton.Normal : ActionButton.Primary
            icon: Icons.printer
            caption: Texts.tr("Utwórz PDF")
            stacked: Theme.portrait
            enabled: !frame.dialog.generating
            onActivated: frame.dialog.Generate()
        },
        DialogButton {
            kind: frame.saved ? ActionButton.Primary : ActionButton.Normal
            icon: Icons.visible
            caption: Texts.tr("Otwórz PDF")
            stacked: Theme.portrait
            enabled: frame.saved
            onActivated: frame.dialog.OpenPDF()
        }
    ]

    GridLayout {
        width: parent.width
        columns: Theme.portrait ? 1 : 2
        columnSpacing: Theme.gapLarge
        rowSpacing: Theme.gap

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: Theme.px(310)
            radius: Theme.radius
            color: Theme.sunken

            PrintedPage {
                anchors.centerIn: parent
                page: frame.page
                scale: Math.max(0, Math.min((parent.width - 2 * Theme.gap) / width, (parent.height - 2 * Theme.gap) / height))
            }

            Card {
                anchors.centerIn: parent
                width: Theme.px(150)
                height: width
                visible: frame.dialog.generating

                Spinner { anchors { fill: parent; margins: Theme.gap } }
                Label { anchors.centerIn: parent; text: frame.dialog.progress; font.bold: true }
            }
        }

        ColumnLayout {
            Layout.preferredWidth: 1
            spacing: Theme.gap
            enabled: !frame.dialog.generating

            Counter {
                pattern: Texts.tr("Kolumny: {0}")
                less: Texts.tr("Mniej kolumn")
                more: Texts.tr("Więcej kolumn")
                value: frame.page.cols
                most: frame.dialog.mostCellsInLine
                onChosen: cols => frame.dialog.SetCols(cols)
            }
            Counter {
                pattern: Texts.tr("Wiersze: {0}")
                less: Texts.tr("Mniej wierszy")
                more: Texts.tr("Więcej wierszy")
                value: frame.page.rows
                most: frame.dialog.mostCellsInLine
                onChosen: rows => frame.dialog.SetRows(rows)
            }
            VariantsSwitch_View {
                Layout.fillWidth: true
                captions: [Texts.tr("Poziomo"), Texts.tr("Pionowo")]
                values: [true, false]
                currentValue: frame.dialog.horizontal
                onChosen: horizontal => frame.dialog.SetHorizontal(horizontal)
            }
            Label {
                Layout.fillWidth: true
                text: Texts.fill(Texts.tr("Symbole: {0}, strony: {1}"), [frame.dialog.elements, frame.dialog.pages])
                color: Theme.inkSoft
            }
        }
    }

    Label { width: parent.width; visible: frame.saved; text: frame.dialog.savedText; color: Theme.success; font.pixelSize: Theme.textSmall }
}
