import QtQuick
import Ovra.Ui

// A ring that fills clockwise from the top.
Canvas {
    id: ring

    property real fill: 0

    function arc(context, part, color) {
        context.beginPath()
        context.strokeStyle = color
        context.arc(width / 2, height / 2, (width - context.lineWidth) / 2 - 1, -Math.PI / 2, (2 * part - 0.5) * Math.PI)
        context.stroke()
    }

    onFillChanged: requestPaint()
    onPaint: {
        const context = getContext("2d")
        context.reset()
        context.lineWidth = width / 11
        context.lineCap = "round"
        arc(context, 1, Theme.accentSoft)
        if (fill > 0)
            arc(context, fill, Theme.accent)
    }
}
