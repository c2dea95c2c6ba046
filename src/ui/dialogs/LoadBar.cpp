/*
 * Keeps the busy overlay and the stack of messages behind it. Run pushes a message and shows the
 * overlay if it is hidden; Stop removes messages, then either shows the latest one left or hides
 * the overlay.
 */
#include "ui/dialogs/LoadBar.h"

namespace ovra {

void LoadBar::Run(const QString& message) {
    LogOperation(message);
    if (LoadBar* bar = Instance(); !bar->overlay_) {
        // Forgotten only when the overlay appears, so a tap outlives further operations that start
        // meanwhile.
        bar->tap_.reset();
        bar->overlay_ =
            Stage::Show(Layer::Busy, "Ovra/Ui/dialogs/BusyOverlay.qml", {{"bar", QVariant::fromValue(bar)}});
    }
}

void LoadBar::LogOperation(const QString& message) {
    Instance()->list_.append(message);
    SetCurrentOperation(message);
}

void LoadBar::SetCurrentOperation(const QString& message) {
    Instance()->currentOperation_ = message;
    emit Instance()->currentOperationChanged();
}

void LoadBar::Stop(const std::optional<QString>& message) {
    QStringList& list = Instance()->list_;
    // With A, B, A on the stack, Stop(A) leaves B, whose text then shows.
    list.removeIf([&](const QString& entry) { return !message || entry == *message; });
    if (list.isEmpty()) {
        Instance()->overlay_.Reset();
    } else {
        SetCurrentOperation(list.last());
    }
}

std::optional<QPointF> LoadBar::TakeTap() {
    return Instance() ? std::exchange(Instance()->tap_, std::nullopt) : std::nullopt;
}

bool LoadBar::IsActive() {
    return Instance() && Instance()->overlay_;
}

}  // namespace ovra
