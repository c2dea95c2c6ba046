import QtQuick
import QtQuick.Layouts
import Ovra.Ui
import Ovra.Web

// A full message: to whom, a title, a text, a sentence of symbols and resources of the cloud.
Surface {
    id: panel

    required property MailComposer view

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    Card {
        readonly property int padding: Theme.compact ? Theme.gapSmall : Theme.gap

        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gap, Theme.px(900))
        height: parent.height - 2 * Theme.gap
        radius: Theme.radiusLarge

        ColumnLayout {
            anchors { fill: parent; margins: parent.padding }
            spacing: Theme.gapSmall

            Label {
                Layout.fillWidth: true
                text: Texts.tr("Nowa wiadomość")
                font { pixelSize: Theme.textLarge; bold: true }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gap

                Flickable {
                    id: form

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentHeight: fields.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    ColumnLayout {
                        id: fields

                        width: form.width
                        spacing: Theme.gapSmall

                        Label { text: Texts.tr("Do:"); font.bold: true }
                        Flow {
                            Layout.fillWidth: true
                            spacing: Theme.gapSmall

                            Repeater {
                                model: panel.view.recipients

                                ActionButton {
                                    required property var modelData
                                    required property int index

                                    icon: Icons.close
                                    caption: modelData.name
                                    name: Texts.tr("Usuń odbiorcę") + ": " + modelData.name
                                    // Qt 6.4's linter does not see this file's ids inside a component.
                                    onActivated: panel.view.RemoveRecipient(index) // qmllint disable unqualified
                                }
                            }
                            ActionButton {
                                icon: Icons.personAdd
                                caption: Texts.tr("Dodaj odbiorcę")
                                onActivated: panel.view.AddContact()
                            }
                        }

                        InputField {
                            id: titleField

                            Layout.fillWidth: true
                            placeholder: Texts.tr("Tytuł")
                            scanOrder: Selectable.ScanAction
                            text: panel.view.title
                            onEdited: panel.view.title = text
                        }
                        InputField {
                            id: contentField

                            Layout.fillWidth: true
                            placeholder: Texts.tr("Treść wiadomości")
                            scanOrder: Selectable.ScanAction
                            text: panel.view.content
                            onEdited: panel.view.content = text
                        }

                        Connections {
                            target: panel.view
                            function onDraftChanged() {
                                if (titleField.text !== panel.view.title)
                                    titleField.text = panel.view.title
                                if (contentField.text !== panel.view.content)
                                    contentField.text = panel.view.content
                            }
                        }

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Theme.gapSmall

                            ActionButton {
                                icon: Icons.symbol
                                caption: Texts.tr("Wybierz piktogramy")
                                scanOrder: Selectable.ScanAction
                                onActivated: panel.view.EditSentence()
                            }
                            ImageItem {
                                Layout.fillWidth: true
                                Layout.preferredHeight: Theme.target
                                visible: !empty
                                // Qt 6.4's linter does not know QImage, which the item takes as it is.
                                image: panel.view.sentencePicture // qmllint disable type
                            }
                        }

                        Label { text: Texts.tr("Załączniki:"); font.bold: true }
                        Repeater {
                            model: panel.view.attachments

                            AttachmentRow {
                                required property var modelData
                                required property int index

                                Layout.fillWidth: true
                                attachment: modelData
                                // Qt 6.4's linter does not see this file's ids inside a component.
                                onRemoved: panel.view.RemoveAttachment(index) // qmllint disable unqualified
                            }
                        }
                        ActionButton {
                            icon: Icons.attach
                            caption: Texts.tr("Załącz zasób z chmury")
                            onActivated: panel.view.AddResource()
                        }
                    }
                }

                ScrollButtons { Layout.fillHeight: true; view: form }
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight
                Layout.fillHeight: false
                spacing: Theme.gap

                Spinner { Layout.preferredWidth: Theme.icon; Layout.preferredHeight: Theme.icon; visible: panel.view.sending }
                DialogButton {
                    icon: Icons.close
                    caption: Texts.tr("Anuluj")
                    onActivated: panel.view.Decline()
                }
                DialogButton {
                    icon: Icons.send
                    caption: Texts.tr("Wyślij")
                    enabled: !panel.view.sending
                    onActivated: panel.view.Accept()
                }
            }
        }
    }
}
