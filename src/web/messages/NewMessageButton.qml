import QtQuick
import Ovra.Ui
import Ovra.Web

// In the navigation bar, so that it covers nothing of any screen; filled, so that it is seen.
ActionButton {
    required property MessangerService service

    kind: ActionButton.Primary
    icon: Icons.mail
    caption: Texts.tr("Nowa wiadomość")
    showCaption: false
    onActivated: service.NewMessageAction()
}
