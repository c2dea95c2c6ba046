/*
 * Compares a fixed list of permissions with what the system has granted, and asks for the rest in
 * a single request. Both methods turn a standard exception into a log entry and false, so callers
 * need not catch it.
 */
#include <algorithm>
#include <array>

#include "framework/system/Native.h"
#include "platform/Log.h"

namespace ovra {
namespace {

constexpr std::array kRuntimePermissions{
    "RECORD_AUDIO",
    "CAMERA",
    "READ_EXTERNAL_STORAGE",
    "WRITE_EXTERNAL_STORAGE",
    "ACCESS_COARSE_LOCATION",
    "ACCESS_FINE_LOCATION",
    "BLUETOOTH",
    "BLUETOOTH_ADMIN",
    "VIBRATE",
    "RECEIVE_BOOT_COMPLETED",
    "ACCESS_WIFI_STATE",
    "INTERNET",
};

}  // namespace

bool Native::Permissions::Grant(const QObject* owner, MissingMethod callback) {
    PermissionAuthority& authority = *System().permissions;
    try {
        QStringList missing;
        for (const char* permission : kRuntimePermissions) {
            if (!authority.IsGranted(permission)) {
                missing.append(permission);
            }
        }
        if (missing.isEmpty()) {
            // With nothing to ask for, the callback runs inside this call and gets an empty list.
            callback(missing);
        } else {
            // The list is fixed before the user answers: if only "CAMERA" was missing, the
            // callback gets "CAMERA" even when it has just been granted.
            authority.Request(missing,
                              WhileAlive(owner, [callback = std::move(callback), missing] { callback(missing); }));
        }
        return true;
    } catch (const std::exception& failure) {
        Log::Info(QString("EXCEPTION:") + failure.what());
        return false;
    }
}

bool Native::Permissions::CheckPermissions(const QStringList& list) {
    try {
        // The search stops at the first denied name, so the log shows just that one. An empty list
        // counts as granted.
        const auto denied =
            std::ranges::find_if(list, [](const QString& name) { return !System().permissions->IsGranted(name); });
        if (denied != list.end()) {
            Log::Info(QString("NOT GRANTED %1 state: Denied").arg(*denied));
        }
        return denied == list.end();
    } catch (const std::exception& failure) {
        Log::Info(QString("EXCEPTION:") + failure.what());
        return false;
    }
}

}  // namespace ovra
