#pragma once

#include "framework/scene/SefuBehaviour.h"
#include "platform/FrameLoop.h"
#include "platform/system/Battery.h"
#include "ui/controls/Stage.h"

namespace ovra {

/// Shows the charge in the navigation bar, and warns once each time it falls low. Without a battery it shows nothing,
/// and looks again only when the app regains the focus.
class BatteryManager : public ovra::SefuBehaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(bool present READ IsPresent NOTIFY changed)
    Q_PROPERTY(bool low READ IsLow NOTIFY changed)
    Q_PROPERTY(int bars READ Bars NOTIFY changed)
    Q_PROPERTY(int fullBars READ FullBars CONSTANT)
    Q_PROPERTY(QString text READ Text NOTIFY changed)

public:
    explicit BatteryManager(const Battery& battery);

    void OnAppStart() override;
    void RefreshLevel();

    [[nodiscard]] bool IsPresent() const { return charge_.has_value(); }
    [[nodiscard]] bool IsLow() const;
    /// How many bars of the icon are filled.
    [[nodiscard]] int Bars() const;
    [[nodiscard]] static int FullBars() { return 4; }
    [[nodiscard]] QString Text() const;

signals:
    void changed();

private:
    void Start();

    const Battery& battery_;
    /// Where the indicator goes among the items of the bar's status area.
    qsizetype place_ = 0;
    std::optional<double> charge_;
    bool alertDisplayed_ = false;
    FrameLoop::Handle nextReading_ = 0;
    StageItem indicator_;
};

}  // namespace ovra
