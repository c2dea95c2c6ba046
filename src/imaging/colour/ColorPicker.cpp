/*
 * Holds one picking session, from Run until Done hands over the colour or Close drops it. The
 * plane, the sliders, the number fields and the step buttons all end in the same few members, and
 * colourChanged then refreshes every control. chosen_ is the colour to hand over, sample_ the
 * preview, and marked_ the base that the brightness works from.
 */
#include "imaging/colour/ColorPicker.h"

#include <algorithm>
#include <cmath>

#include "ui/colours/ColorCalc.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {

ColorPicker::ColorPicker() : item_(this, Layer::Panel, "Ovra/Imaging/colour/ColorPickerScreen.qml") {
    // Going home leaves the painter too, so nobody waits for the colour any more.
    connect(View_LeftMenu::Instance(), &View_LeftMenu::wentHome, this, [this] { Close(); });
}

void ColorPicker::Run(const QColor& colour, ColorCallBack callback) {
    ColorPicker& self = *Instance();
    self.callback_ = std::move(callback);
    // Drawn for each opening and let go at the end, as the picker is seldom open.
    self.plane_ = DrawPlane(kPlaneSize);
    // Set before RefreshHSV, which derives the marker, its resting place and the brightness from
    // chosen_.
    self.chosen_ = self.sample_ = colour.toRgb();
    self.RefreshHSV();
    self.item_.Show();
    // No way back but done: the colour stays as it was until the user changes it.
    View_LeftMenu::Instance()->SetReturnMethod(WhileAlive(&self, [&self] { self.Done(); }), &self);
    emit self.shownChanged();
    emit self.colourChanged();
}

QImage ColorPicker::DrawPlane(QSize size) {
    QImage plane(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(plane.scanLine(y));
        const double s = 1 - (y + 0.5) / size.height();
        for (int x = 0; x < size.width(); ++x) {
            const double h = (x + 0.5) / size.width();
            line[x] = QColor::fromHslF(static_cast<float>(h), static_cast<float>(s), 0.5F).rgba();
        }
    }
    return plane;
}

void ColorPicker::RefreshHSV() {
    const ColorCalc::Hsl hsl = ColorCalc::GetHSV(chosen_);
    marked_ = chosen_;
    marker_ = markedPosition_ = QPointF(hsl.hue / 6, 1 - std::clamp(hsl.saturation, 0.0F, 1.0F));
    brightness_ = hsl.lightness;
}

void ColorPicker::TakeColor(QPointF point, bool choose) {
    // Rounded down, not towards zero: -0.001 of a width of 360 gives -1 and is refused, where a
    // plain cast would give column 0. After Close the plane is empty, so no point is valid.
    const int x = static_cast<int>(std::floor(point.x() * plane_.width()));
    const int y = static_cast<int>(std::floor(point.y() * plane_.height()));
    if (!plane_.valid(x, y) || qAlpha(plane_.pixel(x, y)) != 255) {
        marker_ = markedPosition_;
        sample_ = chosen_;
        emit colourChanged();
        return;
    }
    marker_ = point;
    const QColor colour = QColor::fromRgb(plane_.pixel(x, y));
    if (colour.red() == colour.green() && colour.green() == colour.blue()) {
        // Grey has no hue to keep.
        emit colourChanged();
        return;
    }
    if (choose) {
        chosen_ = marked_ = sample_ = colour;
        markedPosition_ = point;
        // The plane is drawn at lightness 0.5, where the slider leaves marked_ as it is.
        brightness_ = 0.5;
    } else {
        sample_ = colour;
    }
    emit colourChanged();
}

void ColorPicker::SamplingStop() {
    sample_ = chosen_;
    marker_ = markedPosition_;
    emit colourChanged();
}

void ColorPicker::GrayscaleSliderChanged(double value) {
    brightness_ = std::clamp(value, 0.0, 1.0);
    // Worked out from marked_ and not from the last result, so sliding to black and back to 0.5
    // brings the colour back whole.
    chosen_ = sample_ = ColorCalc::GetColorWithNewBrightness(marked_, static_cast<float>(brightness_));
    emit colourChanged();
}

void ColorPicker::SetChannel(Channel channel, double value) {
    const float v = static_cast<float>(std::clamp(value, 0.0, 1.0));
    switch (channel) {
        case R:
            chosen_.setRedF(v);
            break;
        case G:
            chosen_.setGreenF(v);
            break;
        case B:
            chosen_.setBlueF(v);
            break;
    }
    sample_ = chosen_;
    // Makes the new colour the base for the brightness slider as well, so it must follow the
    // change to chosen_.
    RefreshHSV();
    emit colourChanged();
}

void ColorPicker::ColorSliderChanged(Channel channel, double value) {
    SetChannel(channel, value);
}

void ColorPicker::ColorFieldValueChanged(Channel channel, const QString& text) {
    bool number = false;
    const int typed = text.trimmed().toInt(&number);
    // Empty text or "12a" is no number and emits nothing; 300 is held to 255.
    if (number) {
        SetChannel(channel, std::clamp(typed, 0, 255) / 255.0);
    }
}

void ColorPicker::StepChannel(Channel channel, int steps) {
    const int now = channel == R ? Red() : channel == G ? Green() : Blue();
    // A step past the end stops there: 250 and one step of 15 gives 255.
    SetChannel(channel, std::clamp(now + steps * kChannelStep, 0, 255) / 255.0);
}

void ColorPicker::StepBrightness(int steps) {
    GrayscaleSliderChanged(brightness_ + steps * kBrightnessStep);
}

void ColorPicker::Done() {
    if (!item_.IsShown()) {
        return;
    }
    // Taken out first because Close empties callback_. The call comes last, so a callback that
    // runs the picker again is not closed straight after; chosen_ outlives Close.
    const ColorCallBack callback = std::exchange(callback_, {});
    Close();
    if (callback) {
        callback(chosen_);
    }
}

void ColorPicker::Close() {
    // Dropped even when the picker is not shown, so no old callback stays behind.
    callback_ = {};
    if (!item_.IsShown()) {
        return;
    }
    item_.Hide();
    View_LeftMenu::Instance()->ReleaseReturnMethod(this);
    plane_ = {};
    emit shownChanged();
}

}  // namespace ovra
