import QtQuick
import Ovra.Ui
import Ovra.Games

// The whole window is the field; the blade follows the pointer, pressed or not. Points, time and the way out lie on
// top of it.
ScreenPage {
    id: page

    required property NinjaGame view

    readonly property int margin: Theme.compact ? Theme.gapSmall : Theme.gap

    SlicingCanvas {
        anchors.fill: parent
        game: page.view
    }

    Card {
        id: score

        x: page.margin
        y: page.margin
        width: scoreRow.width + 2 * Theme.gap
        height: Theme.target

        Row {
            id: scoreRow

            anchors.centerIn: parent
            spacing: Theme.gap

            // Both captions stay as they are in every language; only the numbers are bold.
            Label {
                text: "Punkty: <b>" + page.view.points + "</b>"
                textFormat: Text.StyledText
                font.pixelSize: Theme.textLarge
            }
            Label {
                text: "Czas: <b>" + page.view.clock + "</b>"
                textFormat: Text.StyledText
                font.pixelSize: Theme.textLarge
            }
        }
    }

    Card {
        x: score.x + score.width + page.margin
        y: page.margin
        width: Math.min(page.width - x - exit.width - 2 * page.margin, notice.implicitWidth + 2 * Theme.gap)
        height: Math.max(Theme.target, notice.height + 2 * Theme.gapSmall)
        // Switch scanning alone; the eyes drive a pointer, which cuts.
        visible: AccessState.paginationOnly && !AccessState.ownPointer
        color: Theme.accentSoft

        Label {
            id: notice

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            text: Texts.tr("Tej gry nie da się prowadzić jednym przełącznikiem. Graj dotykiem albo wskaźnikiem.")
            font.pixelSize: Theme.textSmall
        }
    }

    ActionButton {
        id: exit

        x: page.width - width - page.margin
        y: page.margin
        icon: Icons.exit
        caption: Texts.tr("Zakończ")
        global: true
        onActivated: page.view.Exit()
    }
}
