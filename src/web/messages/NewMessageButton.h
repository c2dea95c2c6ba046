#pragma once

#include "ui/controls/Stage.h"
#include "web/messages/MessangerService.h"

namespace ovra {

/// Puts the poller's new-message button into the navigation bar while it is to be seen.
class NewMessageButton : public QObject {
    Q_OBJECT

public:
    /// `place` is the bar's status area.
    NewMessageButton(MessangerService& service, QQuickItem* place);

    [[nodiscard]] QQuickItem* Item() const { return item_.Item(); }

private:
    void Follow();

    MessangerService& service_;
    QPointer<QQuickItem> place_;
    StageItem item_;
};

}  // namespace ovra
