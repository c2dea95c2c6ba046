#pragma once

#include "ui/dialogs/Dialog.h"

namespace ovra {

struct TimePickerUnit {
    int current = 0;
    int min = 0;
    int max = 0;
};

/// One number of the time picker, kept within its range.
class TimePickerUnitRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its picker")
    /// What the field holds, which while the user types may be anything.
    Q_PROPERTY(QString digit MEMBER digit_ NOTIFY digitChanged)
    /// Where the slider stands, from 0 to 1.
    Q_PROPERTY(double position READ Position NOTIFY digitChanged)

public:
    TimePickerUnitRow(TimePickerUnit unit, QObject* parent);

    /// The opening value when the field is empty or out of range.
    [[nodiscard]] int Value() const;

    Q_INVOKABLE void Up();
    Q_INVOKABLE void Down();
    Q_INVOKABLE void OnSliderValueChanged(double position);
    Q_INVOKABLE void OnEndEdit();

signals:
    void digitChanged();

private:
    [[nodiscard]] double Position() const;
    void ShowValue(int value);

    TimePickerUnit unit_;
    QString digit_;
};

/// A dialog of number spinners. There is no cancel: closing it reports the values.
class TimePicker : public ovra::Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QList<ovra::TimePickerUnitRow*> rows MEMBER rows_ CONSTANT)

public:
    using IntListMethod = std::function<void(const QList<int>& values)>;

    /// Translates the title.
    static TimePicker* Create(const QList<TimePickerUnit>& units, IntListMethod callback, const QString& title);

    using Dialog::Dialog;

    Q_INVOKABLE void Disable();

private:
    QList<TimePickerUnitRow*> rows_;
    IntListMethod callback_;
};

}  // namespace ovra
