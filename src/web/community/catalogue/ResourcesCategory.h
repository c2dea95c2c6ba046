#pragma once

#include <QObject>
#include <QQmlEngine>

#include "platform/Json.h"
#include "web/community/catalogue/ResourceUnit.h"

namespace ovra {

/// One category strip of the catalogue: its title and its tiles, the best graded first.
class ResourcesCategory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A strip of the catalogue")
    /// As the service sent it; the strip shows it through the translation table.
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QList<ovra::ResourceUnit*> tiles READ Tiles NOTIFY tilesChanged)
    Q_PROPERTY(bool hasTiles READ HasTiles NOTIFY tilesChanged)

public:
    /// `open` gets the record of a tapped tile.
    ResourcesCategory(std::function<void(const ServerResource&)> open, QObject* parent);

    /// Takes the title and the records of a category. Records that cannot be read are passed over.
    void Initialize(const Json& category);
    /// Lets go of the tiles and deletes the strip.
    void Clear();

    [[nodiscard]] const QString& Title() const { return title_; }
    [[nodiscard]] const QList<ResourceUnit*>& Tiles() const { return tiles_; }
    [[nodiscard]] bool HasTiles() const { return !tiles_.isEmpty(); }

signals:
    void tilesChanged();

private:
    std::function<void(const ServerResource&)> open_;
    QString title_;
    QList<ResourceUnit*> tiles_;
};

}  // namespace ovra
