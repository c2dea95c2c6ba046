#include "web/messages/NewMessageButton.h"

namespace ovra {

NewMessageButton::NewMessageButton(MessangerService& service) : service_(service) {
    connect(&service, &MessangerService::newMessageChanged, this, &NewMessageButton::Follow);
    Follow();
}

void NewMessageButton::Follow() {
    if (!service_.HasNewMessage()) {
        item_.Reset();
    } else if (!item_) {
        item_ = Stage::Show(Layer::Notice, "Ovra/Web/messages/NewMessageButton.qml",
                            {{"service", QVariant::fromValue(&service_)}});
    }
}

}  // namespace ovra
