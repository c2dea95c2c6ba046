#pragma once

#include <QFont>
#include <QWindow>

namespace ovra {

/// The popup in which Qt Quick draws the file dialog that is open in `window`. Qt makes it a child of the window, and
/// leaves it there when the dialog goes.
[[nodiscard]] QObject* DrawnFileDialog(const QWindow& window);

/// Makes the drawn dialog fit for a finger: the interface's type, a dialog as large as the window, and buttons that
/// are easy to hit. Qt opens no public way to the dialog's parts, so they are reached through the properties that its
/// style sets; a part that is not found keeps Qt's look.
void FitForTouch(QObject& drawn, QWindow& window, const QFont& font);

}  // namespace ovra
