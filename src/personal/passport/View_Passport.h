#pragma once

#include <QImage>

#include "personal/passport/PassportFile.h"
#include "ui/shell/View.h"

namespace ovra {

/// The communication passport: who the user is, for a new teacher or doctor. A greeting with the name, the photo, a
/// free description, and the symbols of what the user likes and does not like; each part can be read aloud.
class View_Passport : public ovra::View, public Published<View_Passport> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    /// Styled text, with the name escaped.
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)
    Q_PROPERTY(QString description READ Description WRITE SetDescription NOTIFY contentChanged)
    /// Each a list of {id, name}, in strip order.
    Q_PROPERTY(QVariantList likes READ Likes NOTIFY contentChanged)
    Q_PROPERTY(QVariantList dislikes READ Dislikes NOTIFY contentChanged)
    Q_PROPERTY(QImage avatar READ Avatar NOTIFY avatarChanged)
    Q_PROPERTY(bool hasAvatar READ HasAvatar NOTIFY avatarChanged)

public:
    View_Passport();

    void Enable() override;
    /// Saves and lets go of all that it showed.
    void Disable() override;

    Q_INVOKABLE void ReadTitle() const;
    Q_INVOKABLE void ReadTopBar() const;
    Q_INVOKABLE void ReadBottomBar() const;
    Q_INVOKABLE void ReadInputField() const;
    Q_INVOKABLE void ChangeName();
    Q_INVOKABLE void AddLikeElement() { PickFor(Strip::Likes); }
    Q_INVOKABLE void AddNotLikeElement() { PickFor(Strip::Dislikes); }
    /// Asks whether to take the photo with the camera or from the gallery.
    Q_INVOKABLE void AddAvatar();
    Q_INVOKABLE void AddAvatarFromCam();
    Q_INVOKABLE void AddAvatarFromFile();
    /// Asks, then takes the tile at `index` off its strip.
    Q_INVOKABLE void RemoveTile(bool likes, int index);

    [[nodiscard]] const passport::Content& Content() const { return content_; }
    [[nodiscard]] static QString PassportPath();
    [[nodiscard]] static QString AvatarPath();

signals:
    void titleChanged();
    void contentChanged();
    void avatarChanged();

private:
    enum class Strip { Likes, Dislikes };

    [[nodiscard]] QString Title() const { return title_; }
    [[nodiscard]] const QString& Description() const { return content_.description; }
    void SetDescription(const QString& description);
    [[nodiscard]] QVariantList Likes() const { return Tiles(content_.likes); }
    [[nodiscard]] QVariantList Dislikes() const { return Tiles(content_.dislikes); }
    [[nodiscard]] static QVariantList Tiles(const QList<int>& ids);
    [[nodiscard]] QImage Avatar() const { return avatar_; }
    [[nodiscard]] bool HasAvatar() const { return !avatar_.isNull(); }
    [[nodiscard]] QList<int>& Ids(Strip strip) { return strip == Strip::Likes ? content_.likes : content_.dislikes; }

    void LoadContent();
    void SaveContent() const;
    void LoadAvatar();
    void ClearAvatar();
    void ShowTitle();
    void PickFor(Strip strip);
    void Rename(const QString& name);
    void AddAvatarCallback(const QImage& picture);
    void ReadStrip(const QString& opening, const QList<int>& ids) const;

    QString title_;
    passport::Content content_;
    QImage avatar_;
    /// Set when the photo has been read or written since the screen opened.
    bool avatarLoading_ = false;
};

}  // namespace ovra
