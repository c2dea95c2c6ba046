#include "platform/desktop/system/TouchDialogLook.h"

#include <ranges>

#include <QFontInfo>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>

#include "platform/Log.h"

namespace ovra {
namespace {

/// Popup.CloseOnEscape.
constexpr int kCloseOnEscape = 0x10;

/// What the dialog's style names as the parts that Qt's own code drives.
QQuickItem* Part(const QObject& drawn, const char* name) {
    for (const QObject* child : drawn.children()) {
        if (child->inherits("QQuickFileDialogImplAttached")) {
            return child->property(name).value<QQuickItem*>();
        }
    }
    return nullptr;
}

/// The way up and the folders of the path are as tall as a finger needs; a folder's button grows with its type.
void EnlargeThePath(const QObject& drawn, const QFont& font, int text) {
    QQuickItem* path = Part(drawn, "breadcrumbBar");
    auto* up = path ? path->property("upButton").value<QQuickItem*>() : nullptr;
    if (!up) {
        Log::Warning("The file dialog's path was not found");
        return;
    }
    QFont larger = font;
    larger.setPixelSize(text * 5 / 4);
    path->setProperty("font", larger);
    // Its arrow keeps the size at which Qt draws it.
    up->setSize(QSizeF(text * 12 / 5, text * 12 / 5));
}

void KeepOnlyTheButtons(const QObject& drawn, int text) {
    QQuickItem* filters = Part(drawn, "nameFiltersComboBox");
    QQuickItem* buttons = Part(drawn, "buttonBox");
    if (!filters || !buttons || filters->parentItem() != buttons->parentItem()) {
        Log::Warning("The file dialog's buttons were not found");
        return;
    }
    // With one filter there is nothing to choose, and its label is one that Qt's catalogues do not translate.
    for (QQuickItem* item : filters->parentItem()->childItems()) {
        item->setVisible(item == buttons);
    }
    // Alone in its row, the box keeps its buttons on the right, where they stood beside the filter.
    QQmlProperty(buttons, "Layout.fillWidth", qmlContext(buttons)).write(true);
    buttons->setProperty("alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignRight)));
    for (QQuickItem* button : buttons->findChildren<QQuickItem*>()) {
        if (button->inherits("QQuickAbstractButton")) {
            button->setProperty("padding", text / 2);
        }
    }
}

}  // namespace

QObject* DrawnFileDialog(const QWindow& window) {
    const QObjectList children = window.children();
    // The one that opened last.
    const auto found = std::ranges::find_if(
        children | std::views::reverse, [](const QObject* child) { return child->inherits("QQuickFileDialogImpl"); });
    return found == children.rend() ? nullptr : *found;
}

void FitForTouch(QObject& drawn, QWindow& window, const QFont& font) {
    // As a dialog of its own window would, it keeps the app from input, and a stray touch beside it does not close it.
    drawn.setProperty("modal", true);
    drawn.setProperty("dim", true);
    drawn.setProperty("closePolicy", kCloseOnEscape);
    drawn.setProperty("font", font);
    // The style marks the current row with a pale tint of the selection's colour, on which its white text fades.
    if (auto* palette = drawn.property("palette").value<QObject*>()) {
        palette->setProperty("highlightedText", palette->property("text"));
    }

    const int text = QFontInfo(font).pixelSize();
    // A line's height of the app shows around it.
    const auto fit = [&drawn, &window, margin = text] {
        drawn.setProperty("x", margin);
        drawn.setProperty("y", margin);
        drawn.setProperty("width", window.width() - 2 * margin);
        drawn.setProperty("height", window.height() - 2 * margin);
    };
    fit();
    QObject::connect(&window, &QWindow::widthChanged, &drawn, fit);
    QObject::connect(&window, &QWindow::heightChanged, &drawn, fit);
    KeepOnlyTheButtons(drawn, text);
    EnlargeThePath(drawn, font, text);
}

}  // namespace ovra
