#pragma once

#include "ui/settings/rows/InstanceSet.h"

namespace ovra {

/// One category of the settings panel: its button's label, and its rows in order.
class CatPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings panel")
    Q_PROPERTY(QString category READ Category CONSTANT)
    Q_PROPERTY(QString label READ Label NOTIFY changed)
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(QString content MEMBER content_ NOTIFY changed)
    Q_PROPERTY(QList<ovra::InstanceSet*> rows MEMBER rows_ NOTIFY rowsChanged)

public:
    CatPanel(QString category, QObject* parent) : QObject(parent), category_(std::move(category)) {}

    [[nodiscard]] const QString& Category() const { return category_; }
    [[nodiscard]] QString Label() const;
    /// False while it would be a blank page.
    [[nodiscard]] bool IsShown() const;
    [[nodiscard]] bool IsEmpty() const { return rows_.isEmpty() && content_.isEmpty(); }

    void SetRows(const QList<InstanceSet*>& rows);
    /// A QML file that is shown under the rows.
    void SetContent(const QString& qml) { content_ = qml; }

signals:
    void changed();
    void rowsChanged();

private:
    QString category_;
    QString content_;
    QList<InstanceSet*> rows_;
};

}  // namespace ovra
