import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Communication

Surface {
    id: panel

    required property View_OneElement view

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: view.text
    onBackgroundTapped: view.Disable()

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    Card {
        anchors.centerIn: parent
        width: Math.min(Theme.px(680), panel.width - 2 * Theme.gap)
        height: Math.min(Theme.px(720), panel.height - 2 * Theme.gap)
        radius: Theme.radiusLarge

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.gapLarge
            spacing: Theme.gap

            SymbolImage { Layout.fillWidth: true; Layout.fillHeight: true; level: 400; symbolId: panel.view.symbolId }

            Label {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.px(96)
                text: panel.view.text
                font.pixelSize: Theme.px(64)
                font.bold: true
                fontSizeMode: Text.Fit
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }

            RowLayout {
                spacing: Theme.gap

                DialogButton { icon: Icons.close; caption: Texts.tr("Zamknij"); onActivated: panel.view.Disable() }
                DialogButton {
                    kind: ActionButton.Primary
                    icon: Icons.add
                    caption: Texts.tr("Dodaj do wyrażenia")
                    onActivated: panel.view.AddToExpression()
                }
            }
        }
    }
}
