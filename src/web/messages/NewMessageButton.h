#pragma once

#include "ui/controls/Stage.h"
#include "web/messages/MessangerService.h"

namespace ovra {

/// Puts the poller's new-message button in front of every screen while it is to be seen, and takes it off after.
class NewMessageButton : public QObject {
    Q_OBJECT

public:
    explicit NewMessageButton(MessangerService& service);

    [[nodiscard]] QQuickItem* Item() const { return item_.Item(); }

private:
    void Follow();

    MessangerService& service_;
    StageItem item_;
};

}  // namespace ovra
