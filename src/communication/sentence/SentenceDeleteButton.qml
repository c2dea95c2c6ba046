import QtQuick
import Ovra.Ui
import Ovra.Communication

// A tap removes the last word, and holding it clears the sentence.
ActionButton {
    icon: Icons.backspace
    caption: Texts.tr("Usuń słowo")
    stacked: true
    holdable: true
    onActivated: SentenceController.ClearLast()
    onLongPressed: SentenceController.Clear()
}
