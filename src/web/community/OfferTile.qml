import QtQuick
import Ovra.Ui
import Ovra.Web

// An offer of a shared resource, with the buttons that take it and refuse it.
ResourceTile {
    id: offer

    required property UniversalYesNo choice

    resource: choice
    tappable: false

    ActionButton {
        kind: ActionButton.Primary
        icon: Icons.accept
        caption: Texts.tr("Akceptuj")
        showCaption: !Theme.compact && !offer.grid
        name: caption + ": " + offer.choice.title
        scanOrder: Selectable.ScanContent
        onActivated: offer.choice.Accept()
    }
    ActionButton {
        kind: ActionButton.Danger
        icon: Icons.close
        caption: Texts.tr("Odrzuć")
        showCaption: !Theme.compact && !offer.grid
        name: caption + ": " + offer.choice.title
        scanOrder: Selectable.ScanContent
        onActivated: offer.choice.Decline()
    }
}
