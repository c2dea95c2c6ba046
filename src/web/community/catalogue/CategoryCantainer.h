#pragma once

#include "web/community/catalogue/ResourceUnit.h"

namespace ovra {

/// A simpler box of catalogue tiles, with a text in place of them while there are none.
class CategoryCantainer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A box of the catalogue")
    Q_PROPERTY(QList<ovra::ResourceUnit*> tiles READ Tiles NOTIFY changed)
    /// A Polish source.
    Q_PROPERTY(QString placeholder READ Placeholder NOTIFY changed)
    Q_PROPERTY(bool showsPlaceholder READ ShowsPlaceholder NOTIFY changed)

public:
    using QObject::QObject;

    /// Takes the tiles over; without any, it says that the category is empty.
    void Add(const QList<ResourceUnit*>& tiles);
    /// Says that the network failed.
    void NetworkError();

    [[nodiscard]] const QList<ResourceUnit*>& Tiles() const { return tiles_; }
    [[nodiscard]] const QString& Placeholder() const { return placeholder_; }
    [[nodiscard]] bool ShowsPlaceholder() const { return showsPlaceholder_; }

signals:
    void changed();

private:
    QList<ResourceUnit*> tiles_;
    QString placeholder_;
    bool showsPlaceholder_ = true;
};

}  // namespace ovra
