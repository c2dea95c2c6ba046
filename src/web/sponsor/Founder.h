#pragma once

#include <QImage>
#include <QQmlEngine>

#include "framework/scene/SefuBehaviour.h"
#include "platform/Published.h"

namespace ovra {

/// Who sponsored the app on this device: a name that the carer enters and a picture from the gallery. Both stay on
/// the device, the name in the preferences and the picture in the data folder.
class Founder : public ovra::SefuBehaviour, public Published<Founder> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(QString label READ Label NOTIFY changed)
    /// Whether there is a sponsor to show; until then nothing is.
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(QImage picture READ Picture NOTIFY changed)

public:
    static constexpr auto kNameKey = "founder";
    static constexpr auto kFolder = "Founder";
    static constexpr auto kPictureName = "fImage";
    /// The longest side of the picture as it is kept on show; the file keeps what was picked.
    static constexpr int kShownSize = 400;

    Founder();

    void OnAppStart() override;

    /// Asks for the sponsor's name, then for a picture.
    Q_INVOKABLE void Set();
    /// Asks, then forgets the sponsor.
    Q_INVOKABLE void Remove();
    /// Opens the gallery for the sponsor's picture.
    void SetImage();
    /// Keeps a picked picture; a null one, from a cancelled pick, leaves the one there is.
    void OnImagePicked(const QImage& picture);
    void SetString(const QString& name);
    void SetTexture(const QImage& picture);

    [[nodiscard]] QString Label() const { return label_; }
    [[nodiscard]] bool IsShown() const { return shown_; }
    [[nodiscard]] const QImage& Picture() const { return picture_; }
    /// The file of the sponsor's picture: PNG bytes under a name without an extension.
    [[nodiscard]] static QString PicturePath();

signals:
    void changed();

private:
    QString label_;
    QImage picture_;
    bool shown_ = false;
};

}  // namespace ovra
