import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// One catalogue resource: its icon, description and average grade, the user's own grade as stars that also grade it,
// and the way to take it into the own cloud.
DialogFrame {
    id: frame

    required property ResourceDetail view

    title: view.title
    icon: Icons.library
    cardWidth: Theme.px(760)

    RowLayout {
        width: parent?.width ?? 0
        spacing: Theme.gap

        Item {
            Layout.preferredWidth: Theme.compact ? Theme.px(112) : Theme.px(150)
            Layout.preferredHeight: Layout.preferredWidth
            Layout.alignment: Qt.AlignTop

            // Qt 6.4's linter does not know QImage, which the item takes as it is.
            ImageItem { anchors.fill: parent; visible: frame.view.hasIcon; image: frame.view.icon } // qmllint disable type
            Logo { anchors.fill: parent; visible: !frame.view.hasIcon }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: frame.view.description
            }
            Label {
                Layout.fillWidth: true
                text: frame.view.graded
                      ? Texts.counted("★ {0} \n [{1} {1:osoba|osoby|osób}]", [frame.view.averageText, frame.view.countText])
                      : Texts.tr("Brak ocen – oceń jako pierwszy!")
                color: Theme.inkSoft
                font.bold: true
            }
        }
    }

    Label {
        width: parent?.width ?? 0
        text: Texts.tr("Twoja ocena")
        font.bold: true
    }

    Row {
        spacing: Theme.gapSmall

        Repeater {
            model: frame.view.starCount

            Selectable {
                id: star

                required property int index
                readonly property int grade: index + 1
                // Qt 6.4's linter does not see this file's ids inside a component.
                readonly property bool lit: grade <= frame.view.litStars // qmllint disable unqualified

                width: Theme.target + Theme.gapSmall
                height: width
                name: Texts.fill(Texts.tr("Oceń: {0} z {1}"), [grade, frame.view.starCount]) // qmllint disable unqualified
                Accessible.checked: lit
                onActivated: frame.view.Rate(grade) // qmllint disable unqualified

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: star.pressed ? Theme.accentSoftPressed : star.hovered ? Theme.accentSoft : "transparent"
                }
                Icon {
                    anchors.centerIn: parent
                    name: Icons.favourite
                    size: parent.width * 0.8
                    color: star.lit ? Theme.star : Theme.outline
                }
            }
        }
    }

    buttons: [
        DialogButton {
            kind: ActionButton.Primary
            icon: Icons.download
            caption: Texts.tr("Dodaj do mojej chmury")
            onActivated: frame.view.GetResource()
        },
        DialogButton {
            icon: Icons.close
            caption: Texts.tr("Zamknij")
            onActivated: frame.view.Disable()
        }
    ]
}
