#pragma once

#include <QImage>
#include <QObject>
#include <QQmlEngine>

#include "framework/scene/Callbacks.h"
#include "framework/scene/Garbage.h"
#include "platform/HttpClient.h"

namespace ovra {

class Pictogram;

/// The picture a tile starts with: an icon (a property's name in `Icons`), the app's logo, or a picture of its own.
struct TileSprite {
    QString icon;
    QImage image;
    bool logo = false;

    [[nodiscard]] static TileSprite Icon(const QString& name) { return {.icon = name}; }
    [[nodiscard]] static TileSprite Logo() { return {.logo = true}; }
    [[nodiscard]] static TileSprite Picture(QImage image) { return {.image = std::move(image)}; }
};

/// A resource as a tile of a list or a grid: a picture, a title and a size, and what a tap does. A list that makes its
/// tiles only while they are in view calls `Visible` and `Invisible`, and the tile holds its picture only meanwhile.
/// It is owned by its QObject parent, never by a smart pointer, as `Clear` deletes it later.
class UniversalResource : public QObject, public IClear {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panels")
    Q_PROPERTY(QString title READ Title NOTIFY textsChanged)
    Q_PROPERTY(QString sizeText READ SizeText NOTIFY textsChanged)
    Q_PROPERTY(QString icon READ Icon NOTIFY pictureChanged)
    Q_PROPERTY(bool logo READ IsLogo NOTIFY pictureChanged)
    Q_PROPERTY(QImage picture READ Picture NOTIFY pictureChanged)
    Q_PROPERTY(bool pictureEnabled READ IsPictureEnabled NOTIFY pictureChanged)
    Q_PROPERTY(double pictureScale READ PictureScale NOTIFY pictureChanged)
    Q_PROPERTY(bool grid READ IsGrid NOTIFY layoutChanged)

public:
    using StringResultMethod = std::function<QString()>;

    explicit UniversalResource(QObject* parent = nullptr) : QObject(parent) {}

    /// In the list layout. `size` is a number of bytes, shown in the interface language; without a sprite the
    /// picture stays off until a loader enables it.
    void Init(const QString& title, const QString& size, VoidMethod clickMethod,
              std::optional<TileSprite> sprite = std::nullopt);
    /// For a list that makes its tiles in view: the texts are asked for whenever it comes into view.
    void Init(StringResultMethod titleMethod, StringResultMethod sizeMethod, VoidMethod clickMethod);

    /// Loads the picture that it is given to show: one of the web service's or a symbol's.
    Q_INVOKABLE void Visible();
    /// Lets go of a picture that it made, and of the texts that it asks for.
    Q_INVOKABLE void Invisible();
    void Clear() override;

    void DisplayAsList() { SetGrid(false); }
    void DisplayAsGrid() { SetGrid(true); }

    /// A path below the main base of the web service.
    void LoadTextureUrl(const QString& url) { textureURL_ = url; }
    /// Its 50 px picture.
    void LoadTexturePictogram(std::shared_ptr<Pictogram> symbol) { pictogramTexture_ = std::move(symbol); }
    /// Shows a picture that a loader brought, and enables it.
    void SetPicture(const TileSprite& sprite);
    void ResetScale();

    Q_INVOKABLE void OnClick();

    [[nodiscard]] const QString& Title() const { return title_; }
    [[nodiscard]] const QString& SizeText() const { return sizeText_; }
    [[nodiscard]] const QString& Icon() const { return sprite_.icon; }
    [[nodiscard]] bool IsLogo() const { return sprite_.logo; }
    [[nodiscard]] const QImage& Picture() const { return sprite_.image; }
    [[nodiscard]] bool IsPictureEnabled() const { return pictureEnabled_; }
    [[nodiscard]] double PictureScale() const { return pictureScale_; }
    [[nodiscard]] bool IsGrid() const { return grid_; }
    [[nodiscard]] bool IsVisible() const { return visible_; }
    /// True while it shows a picture that it made itself.
    [[nodiscard]] bool HasExternalImage() const { return externalImage_; }

signals:
    void textsChanged();
    void pictureChanged();
    void layoutChanged();

private:
    void SetGrid(bool grid);
    void SetTexts(const QString& title, const QString& sizeText);
    void ShowOwnPicture(const QImage& picture);

    QString title_;
    QString sizeText_;
    TileSprite sprite_;
    bool pictureEnabled_ = false;
    double pictureScale_ = 1;
    bool grid_ = false;
    VoidMethod onClick_;
    bool externalImage_ = false;
    bool visible_ = false;
    StringResultMethod titleMethod_;
    StringResultMethod sizeMethod_;
    QString textureURL_;
    std::shared_ptr<Pictogram> pictogramTexture_;
    RequestHandle textureWWW_;
};

/// A tile of an offer, with buttons that accept and decline it.
class UniversalYesNo : public ovra::UniversalResource {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panels")

public:
    using UniversalResource::UniversalResource;

    void Initialize(const QString& title, const QString& size, VoidMethod acceptMethod, VoidMethod declineMethod,
                    std::optional<TileSprite> sprite = std::nullopt);

    Q_INVOKABLE void Accept();
    Q_INVOKABLE void Decline();

private:
    VoidMethod acceptMethod_;
    VoidMethod declineMethod_;
};

/// A label and its action, for the lists of actions.
struct EnumChoice {
    QString name;
    VoidMethod method;
};

/// An entry of a tree of resources.
struct HierarchyUniversalResource {
    QString title;
    QString size;
    VoidMethod vm;
    TileSprite s;
};

/// A byte count as a tile shows it, in the interface language's number format.
[[nodiscard]] QString ShownSize(double bytes);

}  // namespace ovra
