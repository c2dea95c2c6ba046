#pragma once

#include <optional>

#include <QPointF>
#include <QStringList>

#include "ui/controls/Stage.h"

namespace ovra {

/// The busy overlay. Operations may overlap, so it keeps a stack of their messages and hides with the last one.
/// Messages are Polish sources.
class LoadBar : public QObject, public Published<LoadBar> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(QString currentOperation MEMBER currentOperation_ NOTIFY currentOperationChanged)

public:
    static void Run(const QString& message);
    /// Pushes a message without showing a hidden bar.
    static void LogOperation(const QString& message);
    /// Changes the text and leaves the stack.
    static void SetCurrentOperation(const QString& message);
    /// Takes every copy of `message` off the stack; none empties it.
    static void Stop(const std::optional<QString>& message = std::nullopt);
    [[nodiscard]] static bool IsActive();
    /// Where the bar was last tapped since it last showed, and forgets it. The start hands such a tap on to the home
    /// menu, so that a user who taps a module's place while the data loads gets that module.
    [[nodiscard]] static std::optional<QPointF> TakeTap();

    /// From the overlay, at a point of the scene.
    Q_INVOKABLE void KeepTap(QPointF point) { tap_ = point; }

signals:
    void currentOperationChanged();

private:
    QStringList list_;
    QString currentOperation_;
    std::optional<QPointF> tap_;
    StageItem overlay_;
};

}  // namespace ovra
