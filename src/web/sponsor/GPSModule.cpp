/*
 * Starts the location service, looks at its status once a second until it settles or the waits run
 * out, keeps the last fix and stops the service.
 */
#include "web/sponsor/GPSModule.h"

#include "framework/scene/CommonManager.h"
#include "framework/scene/Notices.h"
#include "platform/Log.h"

namespace ovra {

void GPSModule::Enable() {
    if (!service_.IsEnabledByUser()) {
        // One answer only shows the notice about a restart; the other calls Enable again, so the
        // question returns for as long as the service is off.
        Notices::Instance()->AskYesNo(
            "Moduł GPS nie został aktywowany. Jeżeli istnieje taka możliwość, uruchom go w opcjach urządzenia."_pl,
            [] { SkipCallback(); }, WhileAlive(this, [this] { Enable(); }));
        return;
    }
    service_.Start();
    Wait(kMostWaits);
}

// Each call looks once and schedules the next with one wait less: from 20 that makes up to 21
// looks over about 20 seconds.
void GPSModule::Wait(int waitsLeft) {
    const Location::Status status = service_.GetStatus();
    if (status == Location::Status::Initializing && waitsLeft > 0) {
        CommonManager::Schedule(
            this, [this, waitsLeft] { Wait(waitsLeft - 1); }, Seconds{1});
        return;
    }
    if (status == Location::Status::Initializing) {
        Log::Info("Timed out");
    } else if (status == Location::Status::Failed) {
        Log::Info("Unable to determine device location");
    } else {
        location_ = service_.LastFix();
    }
    // A service that found nothing would go on looking, and use the battery, for nothing.
    service_.Stop();
}

std::pair<float, float> GPSModule::GetMyPosition() const {
    return {static_cast<float>(location_.latitude), static_cast<float>(location_.longitude)};
}

void GPSModule::SkipCallback() {
    Notices::Instance()->Inform("Informacja"_pl, "Jeżeli zdecydujesz o włączeniu modułu, zrestartuj aplikację."_pl);
}

}  // namespace ovra
