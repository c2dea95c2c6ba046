#pragma once

#include <QObject>
#include <QQmlEngine>

namespace ovra {

class View_TaskManager;

/// The templates' tab: a row for each template with its name, its days and its steps, and what a carer does with one.
class TemplatesManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A tab of the tasks screen")
    /// Each holds `name`, `description` (styled text) and `steps` (each `symbolId` and `done`).
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)
    Q_PROPERTY(bool active READ IsActive NOTIFY rowsChanged)

public:
    static constexpr int kLongestName = 200;

    explicit TemplatesManager(View_TaskManager& screen);

    void Enable();
    void Disable();
    Q_INVOKABLE void Refresh();

    /// Asks for the name of a new template.
    Q_INVOKABLE void AddTask();
    /// Chooses the steps anew with the symbol picker.
    Q_INVOKABLE void AddElement(int row);
    /// Asks before taking one step out.
    Q_INVOKABLE void RemoveStep(int row, int step);
    Q_INVOKABLE void DeleteElement(int row);
    /// Makes a one-off copy of the template for today's list.
    Q_INVOKABLE void AcceptElement(int row);
    Q_INVOKABLE void Edit(int row);

    [[nodiscard]] QVariantList Rows() const { return rows_; }
    [[nodiscard]] bool IsActive() const { return active_; }

signals:
    void rowsChanged();

private:
    [[nodiscard]] bool Has(int row) const;
    void SaveAndRefresh();
    void PickCallback(int row, const QList<int>& ids);

    View_TaskManager& screen_;
    QVariantList rows_;
    bool active_ = false;
};

}  // namespace ovra
