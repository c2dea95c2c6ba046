import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Communication

// The table on show between its neighbours, and the button that reads all of it.
RowLayout {
    id: bar

    required property View_Communicate view

    readonly property bool showsNeighbours: view.hasNeighbours && width >= Theme.px(860)

    spacing: Theme.gapSmall

    component Step: BookButton {
        // Qt 6.4's linter does not see this file's ids inside a component.
        Layout.preferredWidth: bar.showsNeighbours ? Theme.px(220) : Theme.target // qmllint disable unqualified
        showsBook: bar.showsNeighbours // qmllint disable unqualified
        blankCover: Icons.table
        scanOrder: 1
    }

    Step { book: bar.view.previous; leadingIcon: Icons.left; name: Texts.tr("Poprzednia tablica"); onActivated: bar.view.SwitchView(false) }

    BookButton {
        id: title

        Layout.fillWidth: true
        book: bar.view.current
        blankCover: Icons.table
        current: true
        name: book.name || Texts.tr("Wybierz tablicę")
        scanOrder: 1
        onActivated: bar.view.ShowAllTables()
    }

    Step { book: bar.view.next; trailingIcon: Icons.right; name: Texts.tr("Następna tablica"); onActivated: bar.view.SwitchView(true) }

    ActionButton {
        readonly property bool reading: bar.view.reader.readingStory

        icon: reading ? Icons.stop : Icons.speak
        caption: Texts.tr("Czytaj wszystko")
        showCaption: bar.width >= Theme.px(860)
        checked: reading
        scanOrder: 1
        onActivated: bar.view.reader.ReadStory()
    }

    Connections {
        target: bar.view

        function onStepped(direction) { title.slideIn(direction) }
    }
}
