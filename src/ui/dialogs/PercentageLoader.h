#pragma once

#include "ui/controls/Stage.h"

namespace ovra {

/// A progress overlay for work that can be counted: a message, a percentage and a filling circle.
class PercentageLoader : public QObject, public Published<PercentageLoader> {
    Q_OBJECT
    Q_PROPERTY(bool shown READ IsShown CONSTANT)
    Q_PROPERTY(QString message MEMBER message_ NOTIFY changed)
    Q_PROPERTY(QString percentage MEMBER percentage_ NOTIFY changed)
    Q_PROPERTY(double fill MEMBER fill_ NOTIFY changed)

public:
    void Enable();
    void Disable();
    /// `message` is shown as it is.
    void Actualize(const QString& message, int current, int all);

signals:
    void changed();

private:
    /// The overlay exists only while it shows.
    [[nodiscard]] static bool IsShown() { return true; }

    QString message_;
    QString percentage_;
    double fill_ = 0;
    StageItem overlay_;
};

}  // namespace ovra
