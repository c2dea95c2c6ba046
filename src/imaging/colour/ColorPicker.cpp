#include "imaging/colour/ColorPicker.h"

#include <algorithm>
#include <cmath>

#include "imaging/colour/ColorCalc.h"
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
    self.plane_ = ColorCalc::Plane(kPlaneSize);
    self.chosen_ = self.sample_ = colour.toRgb();
    self.RefreshHSV();
    self.item_.Show();
    // No way back but done: the colour stays as it was until the user changes it.
    View_LeftMenu::Instance()->SetReturnMethod(WhileAlive(&self, [&self] { self.Done(); }), &self);
    emit self.shownChanged();
    emit self.colourChanged();
}

void ColorPicker::RefreshHSV() {
    const ColorCalc::HSV hsl = ColorCalc::GetHSV(chosen_);
    marked_ = chosen_;
    marker_ = markedPosition_ = QPointF(hsl.h / 6, 1 - hsl.s);
    brightness_ = hsl.l;
}

void ColorPicker::TakeColor(QPointF point, bool choose) {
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
    chosen_ = sample_ = ColorCalc::GetColorWithNewBrightness(marked_, brightness_);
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
    RefreshHSV();
    emit colourChanged();
}

void ColorPicker::ColorSliderChanged(Channel channel, double value) {
    SetChannel(channel, value);
}

void ColorPicker::ColorFieldValueChanged(Channel channel, const QString& text) {
    bool number = false;
    const int typed = text.trimmed().toInt(&number);
    if (number) {
        SetChannel(channel, std::clamp(typed, 0, 255) / 255.0);
    }
}

void ColorPicker::StepChannel(Channel channel, int steps) {
    const int now = channel == R ? Red() : channel == G ? Green() : Blue();
    SetChannel(channel, std::clamp(now + steps * kChannelStep, 0, 255) / 255.0);
}

void ColorPicker::StepBrightness(int steps) {
    GrayscaleSliderChanged(brightness_ + steps * kBrightnessStep);
}

void ColorPicker::Done() {
    if (!item_.IsShown()) {
        return;
    }
    const ColorCallBack callback = std::exchange(callback_, {});
    Close();
    if (callback) {
        callback(chosen_);
    }
}

void ColorPicker::Close() {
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
