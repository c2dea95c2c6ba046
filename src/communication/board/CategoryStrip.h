#pragma once

#include "platform/Shielded.h"
#include "ui/grid/GridContainer.h"

namespace ovra {

/// The symbols of one colour category, in a strip that scrolls sideways.
class CategoryStrip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ContainerCascade")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QColor color MEMBER color_ CONSTANT)
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    Q_PROPERTY(ovra::GridContainer* container READ Container CONSTANT)

public:
    /// `name` is a language key.
    CategoryStrip(QString name, QColor color, InitEntries entries, QObject* parent);

    [[nodiscard]] const QString& Name() const { return name_; }
    [[nodiscard]] bool IsShown() const { return shown_; }
    [[nodiscard]] GridContainer* Container() { return &container_; }

    void SetShown(bool shown);
    /// Sets its grid up, unless it is hidden or that was done before.
    void Build();

signals:
    void shownChanged();

private:
    [[nodiscard]] QString Title() const;

    QString name_;
    QColor color_;
    InitEntries entries_;
    bool shown_ = false;
    Shielded<GridContainer> container_{this};
};

}  // namespace ovra
