#pragma once

#include "ui/settings/SettingsPanel.h"
#include "ui/shell/View.h"

namespace ovra {

/// The settings screen. Changes hold at once; leaving it in any way but `Decline` keeps them.
class View_Settings : public ovra::View, public Published<View_Settings> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(ovra::SettingsPanel* panel READ Panel CONSTANT)

public:
    View_Settings();

    void OnAppStart() override;
    void Enable() override;
    void Disable() override;

    Q_INVOKABLE void Accept();
    Q_INVOKABLE void Decline();

    [[nodiscard]] SettingsPanel* Panel() const { return panel_; }

private:
    SettingsPanel* panel_;
};

}  // namespace ovra
