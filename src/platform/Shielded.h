#pragma once

#include <exception>

#include <QObject>

#include "platform/Log.h"

namespace ovra {

/// Runs one step. An exception that escapes it ends that step only and is logged; the result is then false.
template <typename Step>
bool RunShielded(Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(QString::fromUtf8(error.what()));
    } catch (...) {
        Log::Exception("Unknown exception");
    }
    return false;
}

/// A `T` that QML can call safely. The QML engine does not survive an exception passing through it, so this stops
/// one at the border and logs it.
template <typename T>
class Shielded final : public T {
public:
    using T::T;

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override {
        int rest = -1;
        RunShielded([&] { rest = T::qt_metacall(call, id, arguments); });
        return rest;
    }
};

}  // namespace ovra
