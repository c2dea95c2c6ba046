import QtQuick
import Ovra.Ui
import Ovra.Web

// In the corner away from the navigation bar and the banners, over whatever screen is on show.
ActionButton {
    required property MessangerService service

    x: parent.width - width - Theme.gapLarge
    y: parent.height - height - Theme.gapLarge
    kind: ActionButton.Primary
    icon: Icons.mail
    caption: Texts.tr("Nowa wiadomość")
    Accessible.role: Accessible.Button
    onActivated: service.NewMessageAction()
}
