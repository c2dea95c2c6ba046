import QtQuick
import Ovra.Ui

// The board in six pictures, for those who read little or not at all.
ScreenPage {
    id: page

    required property View view
    // In a picture, "person", "verb" and "noun" are the words of one example sentence; the rest are icons.
    readonly property var steps: [
        { picture: ["person", "verb", "noun"], tapped: 0, text: Texts.tr("Dotknij obrazka, aby dodać słowo.") },
        { picture: ["folder", "right", "noun"], tapped: 0, text: Texts.tr("W folderach znajdziesz więcej słów.") },
        { picture: ["person", "verb", "noun"], inBar: true, text: Texts.tr("Słowa układają się w zdanie u góry.") },
        { picture: ["person", "verb", "speak"], inBar: true, tapped: 2, text: Texts.tr("Dotknij głośnika, aby je powiedzieć.") },
        { picture: ["person", "verb", "backspace"], inBar: true, tapped: 2, text: Texts.tr("Pomyłka? Usuń ostatnie słowo.") },
        { picture: ["home", "right", "apps"], tapped: 0, text: Texts.tr("Domek zawsze prowadzi do menu.") }
    ]

    ScrollArea {
        anchors.centerIn: parent
        width: page.width - 2 * Theme.gapLarge
        height: Math.min(implicitHeight, page.height - 2 * Theme.gapLarge)

        Grid {
            id: grid

            width: parent.width
            columns: Theme.portrait ? 2 : 3
            spacing: Theme.px(16)

            Repeater {
                model: page.steps

                GuideStep {
                    // Qt 6.4's linter does not see this file's ids inside a component.
                    width: Math.floor((grid.width + grid.spacing) / grid.columns) - grid.spacing // qmllint disable unqualified
                    height: Theme.px(Theme.compact ? 280 : 330)
                }
            }
        }
    }
}
