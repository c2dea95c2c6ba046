#pragma once

#include "platform/Published.h"
#include "ui/shell/SubView.h"

namespace ovra {

class Task;
class View_TaskManager;

/// The name, the times and the week days of one template. Days change at once; the name and the times when it is
/// saved.
class TaskEditor : public ovra::SubView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A panel of the tasks screen")
    Q_PROPERTY(QString name MEMBER name_ NOTIFY changed)
    /// "07 : 05".
    Q_PROPERTY(QString startText READ StartText NOTIFY changed)
    Q_PROPERTY(QString endText READ EndText NOTIFY changed)
    /// Styled text.
    Q_PROPERTY(QString description READ Description NOTIFY changed)
    /// Seven, from Sunday.
    Q_PROPERTY(QVariantList days READ Days NOTIFY changed)

public:
    explicit TaskEditor(View_TaskManager& screen);

    /// Opens on the template at that place.
    void Enable(int templateIndex);
    /// Opens again on the template of the last opening.
    void Enable() override { Enable(edited_); }
    void Disable() override;

    Q_INVOKABLE void EditStartDate();
    Q_INVOKABLE void EditEndDate();
    Q_INVOKABLE void SetDay(int day);
    Q_INVOKABLE void Save();

    [[nodiscard]] QString Description() const;

signals:
    void changed();

private:
    struct Clock {
        int hours = 0;
        int minutes = 0;
    };

    [[nodiscard]] Task* Edited() const;
    [[nodiscard]] QString StartText() const { return ShownTime(start_); }
    [[nodiscard]] QString EndText() const { return ShownTime(end_); }
    [[nodiscard]] QVariantList Days() const;
    [[nodiscard]] static QString ShownTime(Clock time);
    void ChooseTime(Clock& time);

    View_TaskManager& screen_;
    int edited_ = -1;
    QString name_;
    Clock start_;
    Clock end_;
};

}  // namespace ovra
