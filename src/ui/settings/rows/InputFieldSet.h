#pragma once

#include "ui/settings/rows/InstanceSet.h"

namespace ovra {

/// The row of a text. It is typed in a prompt, so that nothing is left half entered when the panel closes.
class InputFieldSet : public ovra::InstanceSet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings panel")
    /// A password is shown as dots that do not tell its length.
    Q_PROPERTY(QString shownText READ ShownText NOTIFY changed)
    Q_PROPERTY(QString placeholder READ Placeholder NOTIFY changed)
    Q_PROPERTY(bool password READ IsPassword NOTIFY changed)

public:
    explicit InputFieldSet(std::shared_ptr<SettingObj> setting) : InstanceSet(std::move(setting), "TextRow.qml") {}

    [[nodiscard]] QString ShownText() const;
    [[nodiscard]] QString Placeholder() const;
    [[nodiscard]] bool IsPassword() const;

    Q_INVOKABLE void Edit();

protected:
    /// The stored form: a password is known only by its hash.
    [[nodiscard]] QVariant Value() const override { return Setting<InputFieldObj>().GetValue(); }
    void Store(const QVariant& value) override;

private:
    void OnValueChange(const QString& text);
};

}  // namespace ovra
