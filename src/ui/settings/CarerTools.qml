import QtQuick
import QtQuick.Layouts
import Ovra.Ui

// The screens and panels that a carer opens from the settings, one button each, under the carer's rows.
ColumnLayout {
    id: tools

    property SettingsPanel panel

    spacing: Theme.gapSmall

    Label {
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap
        text: Texts.tr("Narzędzia opiekuna")
        font.bold: true
    }

    Repeater {
        // Qt 6.4's linter does not know a property that holds a list of objects.
        model: tools.panel?.carerTools ?? [] // qmllint disable type

        ActionButton {
            required property MenuAction modelData

            Layout.fillWidth: true
            visible: modelData.visible
            enabled: modelData.enabled
            guarded: modelData.guarded
            icon: Icons[modelData.icon]
            caption: Texts.tr(modelData.caption)
            // Qt 6.4's linter does not see this file's ids inside a component.
            onActivated: tools.panel.RunCarerTool(modelData) // qmllint disable unqualified
        }
    }
}
