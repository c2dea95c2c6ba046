import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Library

// How to add own symbols to the folder that the library has open.
Surface {
    id: panel

    required property View_NewPictogramType view

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gap, Theme.px(560))
        height: Math.min(parent.height - 2 * Theme.gap, content.implicitHeight + 2 * Theme.gapLarge)

        ColumnLayout {
            id: content

            anchors.fill: parent
            anchors.margins: Theme.gapLarge
            spacing: Theme.gap

            Label {
                text: Texts.tr("Dodaj własny symbol")
                font { pixelSize: Theme.textLarge; bold: true }
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }

            component Choice: ActionButton {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: Theme.target
            }

            Choice { icon: Icons.draw; caption: Texts.tr("Narysuj"); onActivated: panel.view.AddDrawing() }
            Choice { icon: Icons.gallery; caption: Texts.tr("Z galerii"); onActivated: panel.view.AddFromGallery() }
            Choice { icon: Icons.camera; caption: Texts.tr("Zrób zdjęcie"); onActivated: panel.view.AddFromCamera() }
            Choice { icon: Icons.edit; caption: Texts.tr("Nowy symbol w edytorze"); onActivated: panel.view.AddMyPictogram() }
            Choice { icon: Icons.copy; caption: Texts.tr("Kopia innego symbolu"); onActivated: panel.view.Duplicate() }
            Choice { icon: Icons.close; caption: Texts.tr("Anuluj"); onActivated: panel.view.InvokeAndDisable() }
        }
    }
}
