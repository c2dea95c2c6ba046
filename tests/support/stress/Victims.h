#pragma once

#include <QTemporaryDir>

#include "support/journeys/Journey.h"
#include "support/stress/Stress.h"

// The whole app run in a child process of the test program, and killed there.
namespace ovra::test {

class Victims : public Journey {
protected:
    /// As a user would: past any message, and signing in again when the name is lost.
    [[nodiscard]] bool StartsToHome();

    /// Runs the disabled test "Victim" of this test's suite as a child process on this profile, and kills it a random
    /// while below `withinMs` after it has printed `sign`. `environment` is added to the child's. Answers what it
    /// printed.
    QByteArray Kill(const QByteArray& sign, int withinMs, const QMap<QString, QString>& environment = {});

    Chance chance;
    /// A killed victim cannot remove its own temporary folders; these go with the test's.
    QTemporaryDir victimTemporaries;
};

/// The profile that the victim is to run on.
[[nodiscard]] QString VictimProfile();

}  // namespace ovra::test
