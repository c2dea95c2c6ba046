import QtQuick
import Ovra.Ui
import Ovra.Communication

// The sentence's small buttons. A switch comes to them after the board.
Row {
    component Tool: ActionButton {
        kind: ActionButton.Flat
        scanOrder: 1
    }

    Tool { icon: Icons.clear; name: Texts.tr("Wyczyść zdanie"); onActivated: SentenceController.Clear() }
    Tool { icon: Icons.favouriteAdd; name: Texts.tr("Dodaj do ulubionych"); onActivated: SentenceController.AddToFavourites() }
    Tool {
        icon: Icons.favouriteList
        caption: Texts.tr("Ulubione")
        showCaption: !Theme.compact && !Theme.portrait
        onActivated: FavouritesController.Enable()
    }
    Tool { icon: Icons.share; name: Texts.tr("Udostępnij zdanie"); onActivated: ShareSentence.Share() }
}
