#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include "framework/scene/Garbage.h"
#include "web/community/ResourceTiles.h"

namespace ovra {

/// A row of a list with a title, a picture when there is one, and what a tap does: the section heading of the cloud
/// panel and the row of the mailbox. Owned by its QObject parent; `Clear` deletes it later.
class UniversalBreak : public QObject, public IClear {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panels")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY changed)
    Q_PROPERTY(QString icon READ Icon NOTIFY changed)
    Q_PROPERTY(bool logo READ IsLogo NOTIFY changed)
    Q_PROPERTY(QImage picture READ Picture NOTIFY changed)

public:
    explicit UniversalBreak(QObject* parent = nullptr) : QObject(parent) {}

    /// Without a sprite, the row shows no picture.
    void Init(const QString& title, VoidMethod clickMethod, std::optional<TileSprite> sprite = std::nullopt);
    /// The same, keeping `data` for the caller.
    void Init(const QString& title, VoidMethod clickMethod, QVariant data,
              std::optional<TileSprite> sprite = std::nullopt);

    Q_INVOKABLE void OnClick();
    void Clear() override;

    [[nodiscard]] const QString& Title() const { return title_; }
    [[nodiscard]] bool HasPicture() const { return sprite_.has_value(); }
    [[nodiscard]] QString Icon() const { return sprite_ ? sprite_->icon : QString(); }
    [[nodiscard]] bool IsLogo() const { return sprite_ && sprite_->logo; }
    [[nodiscard]] QImage Picture() const { return sprite_ ? sprite_->image : QImage(); }
    [[nodiscard]] const QVariant& Data() const { return data_; }

signals:
    void changed();

protected:
    /// For a row that brings its picture later.
    void SetSprite(std::optional<TileSprite> sprite);

private:
    QString title_;
    std::optional<TileSprite> sprite_;
    VoidMethod onClick_;
    QVariant data_;
};

}  // namespace ovra
