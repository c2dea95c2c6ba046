import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// The quick reply: a typed text, a sentence of symbols sent at once, or a full message.
RowLayout {
    id: bar

    required property ChatController chat

    spacing: Theme.gapSmall

    InputField {
        id: field

        Layout.fillWidth: true
        placeholder: Texts.tr("Napisz wiadomość")
        scanOrder: Selectable.ScanAction
        enabled: !bar.chat.sending
        onEdited: bar.chat.draft = text
        onAccepted: bar.chat.SendText()
        Component.onCompleted: text = bar.chat.draft

        Connections {
            target: bar.chat
            function onDraftChanged() {
                if (field.text !== bar.chat.draft)
                    field.text = bar.chat.draft
            }
        }
    }
    ActionButton {
        visible: bar.chat.pendingSymbols > 0
        kind: ActionButton.Flat
        icon: Icons.clear
        caption: Texts.tr("Piktogramy") + ": " + bar.chat.pendingSymbols
        showCaption: !Theme.compact
        name: Texts.tr("Usuń piktogramy z odpowiedzi")
        scanOrder: Selectable.ScanAction
        onActivated: bar.chat.DropPendingSymbols()
    }
    ActionButton {
        kind: ActionButton.Primary
        icon: Icons.send
        caption: Texts.tr("Wyślij")
        showCaption: !Theme.compact
        scanOrder: Selectable.ScanAction
        enabled: !bar.chat.sending && (bar.chat.draft !== "" || bar.chat.pendingSymbols > 0)
        onActivated: bar.chat.SendText()
    }
    ActionButton {
        icon: Icons.symbol
        caption: Texts.tr("Wyślij piktogramy")
        showCaption: !Theme.compact
        scanOrder: Selectable.ScanAction
        enabled: !bar.chat.sending
        onActivated: bar.chat.SendPecsSentence()
    }
    ActionButton {
        icon: Icons.mail
        caption: Texts.tr("Pełna wiadomość")
        showCaption: false
        scanOrder: Selectable.ScanTools
        onActivated: bar.chat.OpenComposer()
    }
}
