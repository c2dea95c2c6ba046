/*
 * Lets the user set several numbers, each in a row that holds its text as typed. Buttons, slider
 * and field all write that text, and Value turns it back into a number within range. Closing the
 * picker by Disable reads the rows in order and passes their values to the callback.
 */
#include "ui/dialogs/TimePicker.h"

#include "settings/TextTranslationModule.h"

namespace ovra {

TimePickerUnitRow::TimePickerUnitRow(TimePickerUnit unit, QObject* parent)
    : QObject(parent), unit_(unit), digit_(QString::number(unit.current)) {}

int TimePickerUnitRow::Value() const {
    bool isNumber = false;
    const int typed = digit_.toInt(&isNumber);
    // For a range of 0 to 59 opened at 12, "07" gives 7, while "75", "abc" and an empty field give
    // 12.
    return isNumber && typed >= unit_.min && typed <= unit_.max ? typed : unit_.current;
}

void TimePickerUnitRow::Up() {
    // Wraps round at the end: with a range of 0 to 59, 59 is followed by 0.
    ShowValue(Value() >= unit_.max ? unit_.min : Value() + 1);
}

void TimePickerUnitRow::Down() {
    ShowValue(Value() <= unit_.min ? unit_.max : Value() - 1);
}

void TimePickerUnitRow::OnSliderValueChanged(double position) {
    // The cast cuts the fraction off, so the middle of 0 to 59 gives 29, and the maximum needs the
    // slider at its very end.
    ShowValue(static_cast<int>(std::lerp(unit_.min, unit_.max, std::clamp(position, 0.0, 1.0))));
}

void TimePickerUnitRow::OnEndEdit() {
    ShowValue(Value());
}

double TimePickerUnitRow::Position() const {
    // A range of a single value would divide by zero, so its slider rests at 0.
    return unit_.max > unit_.min ? static_cast<double>(Value() - unit_.min) / (unit_.max - unit_.min) : 0;
}

void TimePickerUnitRow::ShowValue(int value) {
    digit_ = QString("%1").arg(value, 2, 10, QChar(u'0'));
    emit digitChanged();
}

TimePicker* TimePicker::Create(const QList<TimePickerUnit>& units, IntListMethod callback, const QString& title) {
    TimePicker* picker = new Shielded<TimePicker>(TextTranslationModule::GetWord(title));
    for (const TimePickerUnit& unit : units) {
        // The picker is the parent, so the rows are deleted with it.
        picker->rows_.append(new TimePickerUnitRow(unit, picker));
    }
    picker->callback_ = std::move(callback);
    picker->Open("Ovra/Ui/dialogs/TimeDialog.qml");
    // Or the back key would close the editor that asked, and leave its picker behind.
    picker->TakeBackSlot([picker] { picker->Disable(); });
    return picker;
}

void TimePicker::Disable() {
    const auto report = [this] {
        QList<int> values;
        for (const TimePickerUnitRow* row : std::as_const(rows_)) {
            values.append(row->Value());
        }
        if (callback_) {
            callback_(values);
        }
    };
    Finish(report, Closing::Quietly);
}

}  // namespace ovra
