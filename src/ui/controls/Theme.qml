pragma Singleton
import QtQuick

// Every colour, size and radius. Sizes are designed at 1280 x 800 and follow the window.
QtObject {
    property size viewport: Qt.size(1280, 800)
    // The part of the window that the navigation bar leaves free.
    property rect contentArea

    readonly property bool portrait: viewport.height > viewport.width
    // Small windows keep readable text and full-size targets, so their layouts must give way instead.
    readonly property bool compact: fit < 0.8
    readonly property real fit: Math.min(Math.max(viewport.width, viewport.height) / 1280,
                                         Math.min(viewport.width, viewport.height) / 800)
    readonly property real scale: Math.max(0.75, fit)

    function px(designed: real): int { return Math.round(designed * scale) }

    // The text colour that reads best on a ground that is not the theme's own.
    function inkOn(ground: color): color {
        const luminance = 0.2126 * ground.r ** 2.2 + 0.7152 * ground.g ** 2.2 + 0.0722 * ground.b ** 2.2
        return luminance > 0.22 ? ink : inkOnAccent
    }

    readonly property color ground: "#F6F3EC"
    readonly property color card: "#FFFFFF"
    readonly property color sunken: "#ECE8DE"
    readonly property color line: "#D9D3C5"
    readonly property color outline: "#858075"
    readonly property color scrim: "#8C1B2333"
    readonly property color ink: "#1B2333"
    readonly property color inkSoft: "#535B6B"
    readonly property color accent: "#1D4A94"
    readonly property color accentPressed: "#12336B"
    readonly property color accentSoft: "#E1EAF8"
    readonly property color accentSoftPressed: "#C3D5F2"
    readonly property color inkOnAccent: "#FFFFFF"
    readonly property color danger: "#B3261E"
    readonly property color dangerSoft: "#FBE6E4"
    readonly property color warning: "#8A5300"
    readonly property color success: "#1E6B3A"
    // For illustrations. Real tiles take the colour of their word type from ColorsController.
    readonly property color people: "#F5CB3B"
    readonly property color verbs: "#6DBF67"
    readonly property color nouns: "#F5A04C"
    readonly property color folder: "#6F86AE"
    // A lit grade star; an unlit one is drawn in `outline`.
    readonly property color star: "#F2B705"
    // Laid over a tile that is pressed, and over one that is hidden.
    readonly property color pressTint: "#401D4A94"
    readonly property color veil: "#A6ECE8DE"
    // The ring of the virtual pointer, between two rings of ink: it shows on light and on dark ground alike.
    readonly property color pointerRing: "#FFD400"
    readonly property real disabledOpacity: 0.4

    readonly property int target: Math.max(48, px(56))
    readonly property int gapSmall: px(6)
    readonly property int gap: px(12)
    readonly property int gapLarge: px(24)
    readonly property int barPadding: px(8)
    readonly property int barThickness: target + 2 * barPadding
    readonly property int radius: px(14)
    readonly property int radiusLarge: px(22)
    readonly property int border: Math.max(1, px(1))
    readonly property int borderStrong: px(3)

    readonly property string font: "Andika"
    readonly property string iconFont: "Material Icons"
    readonly property int textSmall: px(17)
    readonly property int text: px(20)
    readonly property int textLarge: px(25)
    readonly property int textTitle: px(32)
    // The least that a text which gives way to its room comes down to.
    readonly property int textTiny: px(13)
    // What a text that must fit its room chooses from, largest first: each other size would be a font of its own to
    // open and shape for.
    readonly property var titleSizes: [textTitle, textLarge, text, textSmall]
    readonly property var bodySizes: [text, textSmall, textTiny]
    readonly property int icon: px(30)
    // The typeface leaves room for stacked accents that no language of ours has.
    readonly property real lineHeight: 0.8

    readonly property int quickMotion: 120
}
