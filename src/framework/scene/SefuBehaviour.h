#pragma once

#include <QObject>

namespace ovra {

/// Base of the scene's long-lived components. A component wakes in its constructor; once the whole scene is built,
/// each hook is called on all of them in the order they were added.
class SefuBehaviour : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// The start step: every other component exists by now.
    virtual void OnAppStart() {}
    /// At the end of the frame in which `OnAppStart` ran.
    virtual void OnLateAppStart() {}
};

}  // namespace ovra
