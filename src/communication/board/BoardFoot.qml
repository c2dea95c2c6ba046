import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Communication

// Where the user is, the books, and the two ways to a word that is not on show.
RowLayout {
    id: foot

    required property View_Main view

    readonly property bool roomy: width >= Theme.px(900)

    spacing: Theme.gapSmall

    ActionButton {
        visible: foot.view.cascade.opened && foot.view.sentenceBarVisible
        icon: Icons.close
        caption: Texts.tr("Zamknij")
        showCaption: foot.roomy
        onActivated: foot.view.cascade.OpenClose()
    }

    BookBar { Layout.fillWidth: true; Layout.fillHeight: true; books: foot.view.books; folderName: foot.view.folderName }

    ActionButton {
        Layout.leftMargin: foot.roomy ? Theme.gapLarge : 0
        visible: foot.view.sentenceBarVisible
        icon: Icons.search
        caption: Texts.tr("Szukaj")
        showCaption: foot.roomy
        onActivated: foot.view.words.Search()
    }
    ActionButton {
        visible: foot.view.sentenceBarVisible
        icon: Icons.keyboard
        caption: Texts.tr("Napisz")
        showCaption: foot.roomy
        onActivated: foot.view.words.AddVirtualElement()
    }
}
