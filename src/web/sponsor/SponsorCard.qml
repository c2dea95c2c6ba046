import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// Who sponsored the app on this device, once a carer has said so, and the carer's buttons to say it.
Card {
    id: card

    required property Founder model

    height: layout.implicitHeight + 2 * Theme.gap
    Accessible.ignored: !visible

    RowLayout {
        id: layout

        anchors { fill: parent; margins: Theme.gap; leftMargin: Theme.px(16) }
        spacing: Theme.px(16)

        ImageItem {
            Layout.preferredWidth: Theme.px(96)
            Layout.preferredHeight: Theme.px(96)
            visible: card.model.shown && !empty
            // Qt 6.4's linter knows no QImage.
            image: card.model.picture // qmllint disable type
        }
        IconBadge { icon: Icons.sponsor; visible: !card.model.shown }
        Label {
            Layout.fillWidth: true
            visible: card.model.shown
            text: card.model.label
            textFormat: Text.PlainText
            font.bold: true
        }
        Item { Layout.fillWidth: true; visible: !card.model.shown }
        ActionButton {
            kind: ActionButton.Flat
            guarded: true
            icon: Icons.sponsor
            caption: Texts.tr("Ustaw fundatora")
            showCaption: !Theme.compact
            onActivated: card.model.Set()
        }
        ActionButton {
            kind: ActionButton.Danger
            guarded: true
            visible: card.model.shown
            icon: Icons.remove
            caption: Texts.tr("Usuń fundatora")
            showCaption: !Theme.compact
            onActivated: card.model.Remove()
        }
    }
}
