import QtQuick
import QtQuick.Layouts
import Ovra.Ui

ScreenPage {
    id: page

    required property View_ZORLIK view

    component Credit: Card {
        id: credit

        property string icon
        property string subject
        property string source

        width: parent.width
        height: row.implicitHeight + 2 * Theme.gap
        Accessible.role: Accessible.StaticText
        Accessible.name: subject + ": " + source
        Accessible.ignored: !visible

        RowLayout {
            id: row

            anchors { fill: parent; margins: Theme.gap; leftMargin: Theme.px(16) }
            spacing: Theme.px(16)

            IconBadge { icon: credit.icon }
            ColumnLayout {
                spacing: 0

                Label { Layout.fillWidth: true; text: credit.subject; font.bold: true }
                Label { Layout.fillWidth: true; text: credit.source; color: Theme.inkSoft; font.pixelSize: Theme.textSmall }
            }
        }
    }

    ScrollArea {
        anchors.centerIn: parent
        width: Math.min(Theme.px(860), page.width - 2 * Theme.gapLarge)
        height: Math.min(implicitHeight, page.height - 2 * Theme.gapLarge)

        RowLayout {
            width: parent.width
            spacing: Theme.gapLarge

            Logo { Layout.bottomMargin: Theme.gap }
            ColumnLayout {
                Layout.bottomMargin: Theme.gap
                spacing: Theme.gapSmall

                Label { text: "Ovra"; font.pixelSize: Theme.textTitle; font.bold: true }
                Label { Layout.fillWidth: true; text: Texts.tr("Wybierz obrazki, a Ovra ułoży z nich zdanie i je wypowie.") }
                Label { text: "v." + Qt.application.version; color: Theme.inkSoft; font.pixelSize: Theme.textSmall }
            }
        }

        Credit { icon: Icons.picture; subject: Texts.tr("Obrazki symboli"); source: "OpenMoji (openmoji.org) · CC BY-SA 4.0" }
        Credit { icon: Icons.letters; subject: Texts.tr("Krój pisma"); source: "Andika, SIL International · SIL Open Font License 1.1" }
        Credit { icon: Icons.apps; subject: Texts.tr("Ikony"); source: "Material Design Icons · Apache License 2.0" }
        Credit { icon: Icons.speak; subject: Texts.tr("Mowa"); source: "Speech Dispatcher · eSpeak NG" }
        Credit {
            icon: Icons.settings
            subject: Texts.tr("Biblioteki programistyczne")
            source: "Qt · SDL · OpenSSL · zlib · SQLite · libharu · nlohmann/json"
        }

        Repeater {
            model: page.view.sections

            Loader {
                required property var modelData

                width: parent?.width ?? 0
                Component.onCompleted: setSource(modelData.qml, { model: modelData.model })
            }
        }
    }
}
