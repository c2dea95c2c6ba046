#pragma once

#include <optional>

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace ovra {

/// The crop tool's frame: a rectangle in fractions of the area that shows the picture (0 is its left or top edge, 1
/// its right or bottom one). It is pulled by one of its sides or corners, moved by its centre, or drawn anew, and it
/// renders the part of the picture that it frames.
class FrameCtrl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the crop tool")
    /// In fractions of the area.
    Q_PROPERTY(QRectF frame READ Frame NOTIFY frameChanged)
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    Q_PROPERTY(bool used READ Used NOTIFY frameChanged)

public:
    enum class Handle { Right, Left, Up, Bottom, LeftUp, RightUp, LeftBottom, RightBottom, Centre };
    Q_ENUM(Handle)

    /// A touched cut is always this high, whatever its width.
    static constexpr int kCutHeight = 1000;
    /// The smallest side when the tool sets none, as a share of the area's longer side. A frame much thinner than
    /// this would make a cut that is many thousand pixels wide.
    static constexpr double kMinShare = 0.125;
    /// What one press of a frame button moves or resizes, as a share of the area.
    static constexpr double kStep = 0.05;

    /// The area's size, in its own units. Before this, drawing a frame is refused.
    void InitValues(QSizeF container);
    /// The area has a new size; the frame and whether it was used stay.
    void Measure(QSizeF container);
    /// Places the frame over a rectangle of that size, centred in the area, and shows it.
    void Select(QSizeF rect);
    void Close();
    /// Shows a hidden frame and hides a shown one.
    Q_INVOKABLE void CloseOpen();
    /// The whole area; the frame returns to where `Select` placed it.
    void ResetAnchors();

    /// Pointer points are in the area's own units, with the origin at its top left corner.
    Q_INVOKABLE void TriggerStart(ovra::FrameCtrl::Handle handle, QPointF pointer);
    Q_INVOKABLE void Trigger(QPointF pointer);
    /// Begins a new frame where the pointer is.
    Q_INVOKABLE void PointerDown(QPointF pointer);
    Q_INVOKABLE void PointerDrag(QPointF pointer);

    /// The buttons for those who cannot drag. Directions are -1, 0 or 1.
    Q_INVOKABLE void Nudge(int dx, int dy);
    /// Grows the frame by `steps` about its centre, or shrinks it when negative; never below the smallest side.
    Q_INVOKABLE void Grow(int steps);

    /// The framed part of `picture`, which lies in `shownAt` of the area, `kCutHeight` pixels high. What the frame
    /// holds outside the picture is white, or transparent without `whiteBackground`.
    [[nodiscard]] QImage Cut(const QImage& picture, const QRectF& shownAt) const;

    void SetMinValue(double minValue) { minValue_ = minValue; }
    void SetWhiteBackground(bool white) { whiteBackground_ = white; }

    [[nodiscard]] QRectF Frame() const { return {QPointF(xMin_, yMin_), QPointF(xMax_, yMax_)}; }
    [[nodiscard]] bool IsShown() const { return shown_; }
    /// Whether a handle was pressed or a frame begun since it was placed.
    [[nodiscard]] bool Used() const { return used_; }
    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    [[nodiscard]] QSizeF MinValues() const { return minValues_; }

signals:
    void frameChanged();
    void shownChanged();

private:
    [[nodiscard]] QPointF Normalised(QPointF point) const;
    [[nodiscard]] QPointF HandlePoint(Handle handle) const;
    void SetRightSide(double nx);
    void SetLeftSide(double nx);
    void SetUpSide(double ny);
    void SetBottomSide(double ny);
    void SetAllSides(QPointF centre);
    void SetShown(bool shown);
    void SetUsed();

    std::optional<double> minValue_;
    bool whiteBackground_ = true;
    bool used_ = false;
    bool shown_ = false;
    bool initialized_ = false;
    // Qt's way up: yMin is the top.
    double xMin_ = 0;
    double xMax_ = 1;
    double yMin_ = 0;
    double yMax_ = 1;
    QRectF reset_{0, 0, 1, 1};
    QSizeF container_;
    QSizeF minValues_;
    Handle handle_ = Handle::Centre;
    QPointF delta_;
    QPointF p0_;
};

}  // namespace ovra
