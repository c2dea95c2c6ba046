#pragma once

#include <QImage>
#include <QObject>
#include <QQmlEngine>

#include "framework/scene/Callbacks.h"
#include "platform/HttpClient.h"
#include "web/community/CloudRecords.h"

namespace ovra {

/// One tile of the catalogue: a published resource's name with its average grade, and its icon.
class ResourceUnit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A tile of the catalogue")
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    Q_PROPERTY(QImage image READ Image NOTIFY imageChanged)
    Q_PROPERTY(bool imageDownloaded READ ImageDownloaded NOTIFY imageChanged)

public:
    /// `open` gets the record when the tile is tapped.
    ResourceUnit(std::function<void(const ServerResource&)> open, QObject* parent);
    ~ResourceUnit() override;

    /// Shows the record and starts fetching its icon.
    void Initialize(const ServerResource& record);
    void LoadImage();
    Q_INVOKABLE void OnClick();
    /// Stops the icon's download, lets its picture go and deletes the tile.
    void Clear();

    [[nodiscard]] const ServerResource& Record() const { return myObject_; }
    [[nodiscard]] const QString& Name() const { return myObject_.name; }
    /// The name, and the average grade beside it once someone has graded it.
    [[nodiscard]] QString Text() const;
    [[nodiscard]] const QImage& Image() const { return image_; }
    [[nodiscard]] bool ImageDownloaded() const { return imageDownloaded_; }
    /// While the icon is on its way.
    [[nodiscard]] bool IsLoading() const { return textureWWW_ != nullptr; }

signals:
    void textChanged();
    void imageChanged();

private:
    void AbortImage();

    std::function<void(const ServerResource&)> open_;
    ServerResource myObject_;
    QImage image_;
    bool imageDownloaded_ = false;
    RequestHandle textureWWW_;
};

}  // namespace ovra
