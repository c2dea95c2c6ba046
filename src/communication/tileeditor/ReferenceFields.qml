import QtQuick
import Ovra.Ui
import Ovra.Communication

// The texts and colours of the display editor.
ScrollArea {
    id: fields

    required property View_PictogramReferenceEditor dialog

    component CaptionedField: Column {
        property alias caption: field.name
        property alias text: field.text

        signal edited

        // Qt 6.4's linter takes the parent for a bare Item.
        width: Math.floor((parent.width - parent.spacing) / 2) // qmllint disable type
        spacing: Theme.gapSmall

        Label { width: parent.width; text: field.name; color: Theme.inkSoft }
        InputField { id: field; width: parent.width; onEdited: parent.edited() }
    }

    Row {
        width: parent.width
        spacing: Theme.gap

        CaptionedField { caption: Texts.tr("Podpis"); text: fields.dialog.name; onEdited: fields.dialog.name = text }
        CaptionedField {
            caption: Texts.tr("Dodatkowy tekst")
            text: fields.dialog.extraString
            onEdited: fields.dialog.extraString = text
        }
    }

    PaletteChoice {
        width: parent.width
        caption: Texts.tr("Kolor tła")
        colors: fields.dialog.palette
        current: fields.dialog.bgColor
        onChosen: id => fields.dialog.bgColor = id
    }

    PaletteChoice {
        width: parent.width
        caption: Texts.tr("Kolor podpisu")
        colors: fields.dialog.palette
        current: fields.dialog.fontColor
        onChosen: id => fields.dialog.fontColor = id
    }
}
