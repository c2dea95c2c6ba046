#pragma once

#include <functional>

#include <QColor>
#include <QImage>
#include <QPointF>

#include "framework/scene/SefuBehaviour.h"
#include "platform/Published.h"
#include "ui/shell/LazyItem.h"

namespace ovra {

/// Receives the chosen colour.
using ColorCallBack = std::function<void(const QColor&)>;

/// The painter's colour picker: a plane of hues and saturations with a marker, a brightness slider, and red, green
/// and blue as sliders and as numbers. Every control updates the others; done hands the colour over. It has no
/// cancel: it opens on the colour in use, which is unchanged until the user changes it.
///
/// Points on the plane are fractions of its width and height, from its top left corner.
class ColorPicker : public ovra::SefuBehaviour, public Published<ColorPicker> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(QImage plane READ Plane NOTIFY shownChanged)
    /// Its width over its height.
    Q_PROPERTY(double planeAspect READ PlaneAspect CONSTANT)
    Q_PROPERTY(QColor chosen READ Chosen NOTIFY colourChanged)
    /// Under the marker while a finger moves it, and otherwise the chosen colour.
    Q_PROPERTY(QColor sample READ Sample NOTIFY colourChanged)
    /// What the brightness slider darkens and lightens.
    Q_PROPERTY(QColor marked READ Marked NOTIFY colourChanged)
    Q_PROPERTY(QPointF marker READ Marker NOTIFY colourChanged)
    Q_PROPERTY(double brightness READ Brightness NOTIFY colourChanged)
    Q_PROPERTY(int red READ Red NOTIFY colourChanged)
    Q_PROPERTY(int green READ Green NOTIFY colourChanged)
    Q_PROPERTY(int blue READ Blue NOTIFY colourChanged)

public:
    enum Channel { R, G, B };
    Q_ENUM(Channel)

    static constexpr QSize kPlaneSize{360, 200};
    /// One press of a channel's buttons, in steps of 0 to 255, and of the brightness's.
    static constexpr int kChannelStep = 15;
    static constexpr double kBrightnessStep = 0.05;

    ColorPicker();

    static void Run(const QColor& colour, ColorCallBack callback);
    /// The plane: hue from left to right, saturation from the bottom to the top, at lightness 0.5.
    [[nodiscard]] static QImage DrawPlane(QSize size);

    /// The colour under `point` previews, or with `choose` becomes the chosen one. Beside the plane, or on a pixel
    /// that is not wholly opaque, the marker goes back to the chosen colour's place.
    Q_INVOKABLE void TakeColor(QPointF point, bool choose);
    /// The finger left the plane without choosing.
    Q_INVOKABLE void SamplingStop();
    /// 0 to 1; the marker stays.
    Q_INVOKABLE void GrayscaleSliderChanged(double value);
    /// 0 to 1; the marker follows.
    Q_INVOKABLE void ColorSliderChanged(ovra::ColorPicker::Channel channel, double value);
    /// A typed number, held to 0 to 255; anything else changes nothing.
    Q_INVOKABLE void ColorFieldValueChanged(ovra::ColorPicker::Channel channel, const QString& text);
    /// The buttons beside the sliders.
    Q_INVOKABLE void StepChannel(ovra::ColorPicker::Channel channel, int steps);
    Q_INVOKABLE void StepBrightness(int steps);
    Q_INVOKABLE void Done();
    /// Without an answer.
    void Close();

    [[nodiscard]] bool IsOpen() const { return item_.IsShown(); }
    [[nodiscard]] const QImage& Plane() const { return plane_; }
    [[nodiscard]] static double PlaneAspect() { return static_cast<double>(kPlaneSize.width()) / kPlaneSize.height(); }
    [[nodiscard]] QColor Chosen() const { return chosen_; }
    [[nodiscard]] QColor Sample() const { return sample_; }
    [[nodiscard]] QColor Marked() const { return marked_; }
    [[nodiscard]] QPointF Marker() const { return marker_; }
    [[nodiscard]] double Brightness() const { return brightness_; }
    [[nodiscard]] int Red() const { return chosen_.red(); }
    [[nodiscard]] int Green() const { return chosen_.green(); }
    [[nodiscard]] int Blue() const { return chosen_.blue(); }

signals:
    void shownChanged();
    void colourChanged();

private:
    void SetChannel(Channel channel, double value);
    /// The marker and the brightness from the chosen colour.
    void RefreshHSV();

    LazyItem item_;
    QImage plane_;
    ColorCallBack callback_;
    QColor chosen_ = Qt::black;
    QColor sample_ = Qt::black;
    QColor marked_ = Qt::black;
    QPointF marker_;
    QPointF markedPosition_;
    double brightness_ = 0.5;
};

}  // namespace ovra
