import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Personal

// The passport: the greeting and the photo, the description, and the two strips.
ScreenPage {
    id: page

    required property View_Passport view

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.compact ? Theme.gap : Theme.gapLarge
        spacing: Theme.compact ? Theme.gapSmall : Theme.gap

        RowLayout {
            // The help draws these parts.
            objectName: "passportGreeting"
            spacing: Theme.gap

            Selectable {
                id: photo

                implicitWidth: Theme.compact ? Theme.px(72) : Theme.px(112)
                implicitHeight: implicitWidth
                name: Texts.tr("Dodaj zdjęcie")
                onActivated: page.view.AddAvatar()

                Card {
                    anchors.fill: parent
                    color: photo.pressed ? Theme.accentSoftPressed : photo.hovered ? Theme.accentSoft : Theme.card
                }
                IconBadge { anchors.centerIn: parent; visible: !page.view.hasAvatar; size: parent.width * 0.8; icon: Icons.person }
                // Qt 6.4's linter does not know QImage, which the item takes as it is.
                ImageItem { anchors { fill: parent; margins: Theme.border } image: page.view.avatar } // qmllint disable type
                Rectangle {
                    anchors { right: parent.right; bottom: parent.bottom }
                    width: Theme.px(32)
                    height: width
                    radius: width / 2
                    color: Theme.accent

                    Icon { anchors.centerIn: parent; name: Icons.camera; size: Theme.px(20); color: Theme.inkOnAccent }
                }
            }
            Label {
                Layout.fillWidth: true
                text: page.view.title
                textFormat: Text.StyledText
                font.pixelSize: Theme.textTitle
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.text
                elide: Text.ElideRight
            }
            ActionButton {
                icon: Icons.speak
                caption: Texts.tr("Czytaj powitanie")
                showCaption: false
                onActivated: page.view.ReadTitle()
            }
            ActionButton {
                icon: Icons.edit
                caption: Texts.tr("Zmień nazwę")
                showCaption: page.width > Theme.px(900)
                onActivated: page.view.ChangeName()
            }
        }

        RowLayout {
            objectName: "passportDescription"
            spacing: Theme.gap

            DescriptionField {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.compact ? Theme.target * 1.5 : Theme.target * 2.5
                text: page.view.description
                placeholder: Texts.tr("Napisz coś o sobie")
                onEditingFinished: page.view.description = text
            }
            ActionButton {
                icon: Icons.speak
                caption: Texts.tr("Czytaj opis")
                showCaption: false
                onActivated: page.view.ReadInputField()
            }
        }

        PassportStrip {
            objectName: "passportLikes"
            Layout.fillWidth: true
            Layout.fillHeight: true
            heading: Texts.tr("Lubię")
            icon: Icons.like
            chooseCaption: Texts.tr("Wybierz, co lubię")
            tiles: page.view.likes
            onChoose: page.view.AddLikeElement()
            onRead: page.view.ReadTopBar()
            onRemove: index => page.view.RemoveTile(true, index)
        }

        PassportStrip {
            Layout.fillWidth: true
            Layout.fillHeight: true
            heading: Texts.tr("Nie lubię")
            icon: Icons.dislike
            chooseCaption: Texts.tr("Wybierz, czego nie lubię")
            tiles: page.view.dislikes
            onChoose: page.view.AddNotLikeElement()
            onRead: page.view.ReadBottomBar()
            onRemove: index => page.view.RemoveTile(false, index)
        }
    }
}
