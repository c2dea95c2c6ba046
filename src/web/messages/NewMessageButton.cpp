/*
 * Creates the button's item when the service's flag goes up and drops it when the flag goes down.
 */
#include "web/messages/NewMessageButton.h"

namespace ovra {

NewMessageButton::NewMessageButton(MessangerService& service, QQuickItem* place) : service_(service), place_(place) {
    connect(&service, &MessangerService::newMessageChanged, this, &NewMessageButton::Follow);
    // A flag raised before the connection sends no further signal, so it is read once here.
    Follow();
}

void NewMessageButton::Follow() {
    if (!service_.HasNewMessage()) {
        item_.Reset();
    } else if (!item_ && place_) {
        item_ = Stage::Create(place_, "Ovra/Web/messages/NewMessageButton.qml",
                              {{"service", QVariant::fromValue(&service_)}});
    }
}

}  // namespace ovra
