#include "ui/system/BatteryManager.h"

#include <cmath>

#include <QGuiApplication>

#include "framework/scene/CommonManager.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/FastInfo.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {
namespace {

constexpr double kLowCharge = 10;
constexpr Seconds kInterval{1};
constexpr Seconds kNoticeTime{10};
constexpr QColor kNoticeColor{0xB3, 0x26, 0x1E};

}  // namespace

BatteryManager::BatteryManager(const Battery& battery)
    : battery_(battery), place_(View_LeftMenu::Instance()->StatusArea()->childItems().size()) {}

void BatteryManager::OnAppStart() {
    CommonManager::Schedule(
        this, [this] { Start(); }, Frames{1});
}

void BatteryManager::Start() {
    RefreshLevel();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) {
            RefreshLevel();
        }
    });
}

void BatteryManager::RefreshLevel() {
    const std::optional<double> before = std::exchange(charge_, battery_.ChargePercent());
    // Made once a battery has shown itself: most desktops never have one.
    if (charge_ && !indicator_) {
        QQuickItem* area = View_LeftMenu::Instance()->StatusArea();
        const QList<QQuickItem*> before = area->childItems();
        indicator_ =
            Stage::Create(area, "Ovra/Ui/system/BatteryIndicator.qml", {{"battery", QVariant::fromValue(this)}});
        // In the place that it would have had from the start, before what was added to the bar after it.
        if (indicator_ && place_ < before.size()) {
            indicator_->stackBefore(before[place_]);
        }
    }
    if (charge_ != before) {
        emit changed();
    }

    FrameLoop& loop = *FrameLoop::Instance();
    // One failed reading must not end the watch over a battery that was there.
    if (charge_ || nextReading_ != 0) {
        loop.Stop(nextReading_);
        nextReading_ = loop.After(
            this, kInterval, [this] { RefreshLevel(); }, Clock::Real);
    }

    if (charge_ && !std::exchange(alertDisplayed_, IsLow()) && IsLow()) {
        FastInfo::Create(Lang::Get("batteryLow"), kNoticeColor, kNoticeTime);
    }
}

bool BatteryManager::IsLow() const {
    return charge_ && *charge_ <= kLowCharge;
}

int BatteryManager::Bars() const {
    return static_cast<int>(std::lrint(charge_.value_or(0) * FullBars() / 100));
}

QString BatteryManager::Text() const {
    return QString("%1 %").arg(std::lrint(charge_.value_or(0)));
}

}  // namespace ovra
