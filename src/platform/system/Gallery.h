#pragma once

#include <functional>

#include <QStringList>

namespace ovra {

/// Lets the user choose among the pictures on the device.
class Gallery {
public:
    enum class Choice { One, Several };
    using Picked = std::function<void(const QStringList& paths)>;

    virtual ~Gallery() = default;

    /// Calls back once, with no paths when nothing was chosen.
    virtual void Pick(Choice choice, Picked picked) = 0;
};

}  // namespace ovra
