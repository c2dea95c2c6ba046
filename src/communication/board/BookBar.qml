import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Communication

// The current book between its neighbours.
RowLayout {
    id: bar

    required property BookSwitcher books
    required property string folderName

    // Qt 6.4's linter does not look into a map.
    readonly property bool showsNeighbours: books.next.name !== "" && width >= Theme.px(760) // qmllint disable type

    spacing: Theme.gapSmall

    component Step: BookButton {
        // Qt 6.4's linter does not see this file's ids inside a component.
        Layout.preferredWidth: bar.showsNeighbours ? Theme.px(220) : Theme.target // qmllint disable unqualified
        showsBook: bar.showsNeighbours // qmllint disable unqualified
    }

    Step { book: bar.books.previous; leadingIcon: Icons.left; name: Texts.tr("Poprzednia książka"); onActivated: bar.books.MoveLeft() }

    BookButton {
        id: title

        Layout.fillWidth: true
        book: bar.books.current
        place: bar.folderName
        current: true
        name: book.name
        onActivated: bar.books.ShowAllViews()
    }

    Step { book: bar.books.next; trailingIcon: Icons.right; name: Texts.tr("Następna książka"); onActivated: bar.books.MoveRight() }

    Connections {
        target: bar.books

        function onStepped(direction) { title.slideIn(direction) }
    }
}
