#pragma once

#include <functional>

#include <QImage>
#include <QPointer>
#include <QQmlEngine>
#include <QSizeF>

#include "framework/scene/SefuBehaviour.h"

namespace ovra {

/// The working picture of a picture tool, and the size at which it is shown in the room the tool gives it. A tool
/// opens it on a copy of a picture, on a picture it takes over, or on a new white one; `SheetPicture.qml` shows it.
class Sheet : public ovra::SefuBehaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the picture tools")
    Q_PROPERTY(QImage texture READ Texture NOTIFY textureChanged)
    Q_PROPERTY(double scaleFactor READ ScaleFactor NOTIFY fitted)
    Q_PROPERTY(QSizeF fittedSize READ FittedSize NOTIFY fitted)
    Q_PROPERTY(QSizeF areaSize READ AreaSize WRITE SetAreaSize NOTIFY fitted)
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)

public:
    using SefuBehaviour::SefuBehaviour;

    /// With `createNewTexture` the sheet works on a copy, laid on white when `loadWhiteBackground` is set, and the
    /// caller keeps its picture; without, the picture itself becomes the sheet's. Then `Run`.
    void OpenSelf(const QImage& texture, bool createNewTexture);
    /// A new white picture of that size. Then `Run`.
    void OpenSelf(int width, int height);
    /// Shows the tool with its picture fitted into its room, then `OnRun`.
    void Run();
    /// Fits the picture into `parentSize` keeping its aspect, a smaller one being enlarged, and answers the fitted
    /// size. A tool calls it again after its picture changed size.
    QSizeF Adjust(QSizeF parentSize);

    [[nodiscard]] const QImage& Texture() const { return texture_; }
    /// Shown width over the width in pixels.
    [[nodiscard]] double ScaleFactor() const { return scaleFactor_; }
    [[nodiscard]] QSizeF FittedSize() const { return fittedSize_; }
    [[nodiscard]] QSizeF AreaSize() const { return areaSize_; }
    /// The room the tool's screen gives the picture; the screen sets it whenever it changes.
    void SetAreaSize(QSizeF size);
    [[nodiscard]] bool IsShown() const { return shown_; }

    /// Whether a copy is laid on white.
    bool loadWhiteBackground = true;

signals:
    void textureChanged();
    void fitted();
    void shownChanged();

protected:
    /// Each time the sheet has been opened and shown.
    virtual void OnRun() {}

    /// For a tool that changes its picture: it is shown and fitted anew.
    void SetTexture(QImage texture);
    /// For a tool that draws into its picture where it is, keeping its size; `ShowEdited` shows what it drew.
    [[nodiscard]] QImage& EditTexture() { return texture_; }
    void ShowEdited() { emit textureChanged(); }
    /// Hides the tool; its picture stays until `ClearTexture`.
    void Hide();
    /// The home button asks the same as cancelling does while the tool is shown and `unsaved` answers true.
    void AskBeforeGoingHome(std::function<bool()> unsaved);
    void ClearTexture();

private:
    void SetShown(bool shown);

    QImage texture_;
    double scaleFactor_ = 0;
    QSizeF fittedSize_;
    QSizeF areaSize_;
    bool shown_ = false;
    QPointer<QObject> homeQuestion_;
};

}  // namespace ovra
