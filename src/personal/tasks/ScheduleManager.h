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
    /// The same entries in blocks across the days: block b holds, for each day, its entries from the
    /// `kLinesPerBlock` * b-th on, at most `kLinesPerBlock` of them, one a line.
    Q_PROPERTY(QVariantList blocks READ Blocks NOTIFY columnsChanged)
    Q_PROPERTY(bool active READ IsActive NOTIFY columnsChanged)

public:
    /// A block is one text for each day. A text of several lines costs far less to lay out than as many texts,
    /// and a block small enough keeps what is made close to what is on show.
    static constexpr int kLinesPerBlock = 8;

    explicit ScheduleManager(View_TaskManager& screen);

    void Enable();
    void Disable();

    [[nodiscard]] QVariantList Columns() const { return columns_; }
    [[nodiscard]] QVariantList Blocks() const { return blocks_; }
    [[nodiscard]] bool IsActive() const { return active_; }

signals:
    void columnsChanged();

private:
    View_TaskManager& screen_;
    QVariantList columns_;
    QVariantList blocks_;
    bool active_ = false;
};

}  // namespace ovra
