#pragma once

#include <functional>

#include <QList>
#include <QString>

// A folder on a small filesystem of its own, which can be filled to the last block, as the system says it.
namespace ovra::test {

class OwnDisk {
public:
    /// Moves what `folder` holds onto a new filesystem of `size` ("4m") mounted there. Mounting needs root: `IsMounted`
    /// tells whether it was done, and a failure has been added to the test's.
    OwnDisk(const QString& folder, const QString& size);
    /// What was written there goes back into the folder.
    ~OwnDisk();
    OwnDisk(const OwnDisk&) = delete;
    OwnDisk& operator=(const OwnDisk&) = delete;

    [[nodiscard]] bool IsMounted() const { return mounted_; }
    /// A filler takes what room is left.
    void Fill();
    /// The filler goes.
    void Empty();
    /// Mounted again read-only, as a card whose lock was slid, or writable again.
    void SetReadOnly(bool readOnly);

    /// A way the disk refuses writes: `raise` starts it, `lower` ends it, and `reason` is what the user is told.
    struct Obstacle {
        const char* name;
        std::function<void()> raise;
        std::function<void()> lower;
        const char* reason;
    };
    /// Full to the last block, and mounted read-only.
    [[nodiscard]] QList<Obstacle> Obstacles();

private:
    QString folder_;
    QString aside_;
    bool mounted_ = false;
};

}  // namespace ovra::test
