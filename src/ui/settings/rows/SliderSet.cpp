/*
 * Shows and changes a number through Scale, a common view that Read makes afresh from the setting
 * on each use. Presses and drags both end in OnValueChange, which snaps the wanted number to the
 * step and keeps it in range before asking the conditions.
 */
#include "ui/settings/rows/SliderSet.h"

#include <QLocale>
#include <QRegularExpression>

namespace ovra {
namespace {

/// The finest round step that crosses the range in at most fifty presses.
double StepOver(double range) {
    constexpr int kMostSteps = 50;
    for (const double step : {0.01, 0.1, 0.5, 1.0, 5.0}) {
        // A range of 3 takes 0.1, which is 30 presses, and 100 takes 5. A range of 1000 is too
        // wide for the list and gets 1000 / 50 = 20. The extra half absorbs rounding in the
        // division.
        if (range / step <= kMostSteps + 0.5) {
            return step;
        }
    }
    return std::ceil(range / kMostSteps);
}

/// Puts the number in place of the zeros of a pattern such as "0.00" or "0.0s".
QString Formatted(double value, QString pattern) {
    static const QRegularExpression kDigits(R"([0#]+(?:\.([0#]+))?)");
    const QRegularExpressionMatch digits = kDigits.match(pattern);
    if (!digits.hasMatch()) {
        return QLocale().toString(value) + pattern;
    }
    // The zeros after the point set the decimals: two for "0.00", none for "0".
    const QString number = QLocale().toString(value, 'f', static_cast<int>(digits.capturedLength(1)));
    return pattern.replace(digits.capturedStart(), digits.capturedLength(), number);
}

}  // namespace

QString SliderSet::ValueText() const {
    const Scale scale = Read();
    return Formatted(scale.value, scale.format) + scale.unit;
}

double SliderSet::Position() const {
    const Scale scale = Read();
    // A range without width gives 0 instead of dividing by zero.
    return scale.max > scale.min ? std::clamp((scale.value - scale.min) / (scale.max - scale.min), 0.0, 1.0) : 0;
}

void SliderSet::Step(int steps) {
    const Scale scale = Read();
    OnValueChange(scale.value + steps * scale.step);
}

void SliderSet::MoveTo(double position) {
    const Scale scale = Read();
    OnValueChange(std::lerp(scale.min, scale.max, position));
}

void SliderSet::Store(const QVariant& value) {
    if (Setting<SettingObj>().Type() == SettingType::Integer) {
        Setting<IntegerObj>().Set(value.toDouble());
    } else {
        Setting<FloatObj>().Set(value.toDouble());
    }
}

SliderSet::Scale SliderSet::Read() const {
    const SettingType type = Setting<SettingObj>().Type();
    if (type == SettingType::Integer) {
        const auto& whole = Setting<IntegerObj>();
        const double min = whole.min;
        const double max = whole.max;
        // A range of 10 would get a step of 0.5, so whole numbers are held to at least 1.
        return {min, max, static_cast<double>(whole.value), std::max(1.0, StepOver(max - min)), "0", {}};
    }
    const auto& real = Setting<FloatObj>();
    const QString unit = type == SettingType::Unit ? Setting<UnitObj>().unit : QString();
    return {real.min, real.max, real.value, StepOver(real.max - real.min), real.format, unit};
}

void SliderSet::OnValueChange(double wanted) {
    const Scale scale = Read();
    // By way of hundredths, so that three steps of 0.1 are stored as 0.3 and compare equal to it.
    const double round = std::round(std::round(wanted / scale.step) * scale.step * 100) / 100;
    // Limited after rounding, so an end that is off the grid stays reachable: with a maximum of
    // 7.25 and a step of 0.5, 7.25 rounds to 7.5 and comes back to 7.25.
    const double value = std::max(scale.min, std::min(round, scale.max));
    // A press against the end of the range changes nothing, so the conditions are not asked.
    if (value != scale.value) {
        Request(value, value);
    }
}

}  // namespace ovra
