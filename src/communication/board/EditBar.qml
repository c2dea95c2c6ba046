import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Communication

// Edit mode's tools. Those that need a selection appear with one.
Rectangle {
    id: bar

    required property View_Main view

    readonly property BoardEditor editor: view.editor
    readonly property bool selecting: editor.selectedCount > 0
    readonly property bool captioned: width >= Theme.px(800)

    component Tool: ActionButton {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumWidth: Math.min(Theme.target, bar.width / 8)
        Layout.maximumWidth: Math.max(implicitWidth, Theme.px(130))
        stacked: true
        showCaption: bar.captioned
    }

    implicitHeight: (captioned ? Theme.px(76) : Theme.target) + 2 * Theme.gapSmall
    radius: Theme.radius + Theme.gapSmall
    color: Theme.accentSoft

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        spacing: Theme.gapSmall

        Tool { kind: ActionButton.Primary; icon: Icons.add; caption: Texts.tr("Dodaj"); onActivated: bar.editor.AddNewReference() }
        Tool { icon: Icons.selectAll; caption: Texts.tr("Zaznacz wszystko"); onActivated: bar.editor.SelectAllReferences() }

        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: Theme.px(36)
            Layout.minimumWidth: Theme.px(24)
            text: bar.selecting ? bar.editor.selectedCount : bar.view.folderName || bar.view.books.current.name
            color: Theme.accent
            font.pixelSize: Theme.textLarge
            font.bold: true
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }

        Tool { visible: bar.editor.selectedCount === 1; icon: Icons.palette; caption: Texts.tr("Wygląd"); onActivated: bar.editor.RenameElements() }
        Tool { visible: bar.selecting; icon: Icons.insertBefore; caption: Texts.tr("Wstaw przed"); onActivated: bar.editor.ReferencesReplace() }
        Tool { visible: bar.selecting; icon: Icons.moveToFolder; caption: Texts.tr("Przenieś"); onActivated: bar.editor.ReferencesMove() }
        Tool {
            visible: bar.selecting
            kind: ActionButton.Danger
            icon: Icons.remove
            caption: Texts.tr("Usuń")
            onActivated: bar.editor.ReferencesDelete()
        }
    }
}
