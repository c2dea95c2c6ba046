pragma Singleton
import QtQuick
import Ovra.Ui

// Interface texts. A binding that calls these runs again when the language changes.
Translator {
    id: translator

    function tr(source: string): string {
        return translator.Translate(source, Qt.uiLanguage)
    }

    // Translates a pattern whose nouns agree with the numbers that fill it: "{0} {0:plik|pliki|plików}".
    function counted(source: string, values): string {
        return translator.TranslateCounted(source, values.map(String), Qt.uiLanguage)
    }

    // The words of a styled text, for a screen reader.
    function plain(text: string): string {
        return translator.Plain(text)
    }

    // Fills "{0}", "{1}"... of a translated pattern from a list of values.
    function fill(pattern, values) {
        return pattern.replace(/\{(\d+)\}/g, (placeholder, index) => values[index])
    }
}
