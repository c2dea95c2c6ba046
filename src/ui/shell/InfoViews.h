#pragma once

#include "ui/shell/View.h"

// The two screens that only show something. Both put themselves on the home menu's second page.
namespace ovra {

/// A picture guide to the board.
class View_Presentation : public View {
public:
    View_Presentation();
};

/// About the app, and the credits.
class View_ZORLIK : public ovra::View, public Published<View_ZORLIK> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    /// Each a map of `qml`, a file's address, and `model`, which that file gets as its property `model`.
    Q_PROPERTY(QVariantList sections READ Sections NOTIFY sectionsChanged)

public:
    View_ZORLIK();

    /// Adds a card under the credits, for what a higher layer has to say about the app.
    void AddSection(const QString& qml, QObject* model);

    [[nodiscard]] const QVariantList& Sections() const { return sections_; }

signals:
    void sectionsChanged();

private:
    QVariantList sections_;
};

}  // namespace ovra
