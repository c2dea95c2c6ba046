#pragma once

#include <QObject>
#include <QQmlEngine>

namespace ovra {

class View_TaskManager;

/// The week's tab: a column for each day from Sunday, listing the templates planned on it by their start.
class ScheduleManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A tab of the tasks screen")
    /// Each holds `name`, the day's Polish name, `today`, and `entries`, the texts "name [07:05]".
    Q_PROPERTY(QVariantList columns READ Columns NOTIFY columnsChanged)
    /// The same entries across the days: line i holds the i-th entry of each day, or an empty text.
    Q_PROPERTY(QVariantList lines READ Lines NOTIFY columnsChanged)
    Q_PROPERTY(bool active READ IsActive NOTIFY columnsChanged)

public:
    explicit ScheduleManager(View_TaskManager& screen);

    void Enable();
    void Disable();

    [[nodiscard]] QVariantList Columns() const { return columns_; }
    [[nodiscard]] QVariantList Lines() const { return lines_; }
    [[nodiscard]] bool IsActive() const { return active_; }

signals:
    void columnsChanged();

private:
    View_TaskManager& screen_;
    QVariantList columns_;
    QVariantList lines_;
    bool active_ = false;
};

}  // namespace ovra
