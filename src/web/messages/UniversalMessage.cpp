/*
 * Prepares one message record for a row: the constructor parses the date once, and a click hands
 * the whole record to the callback.
 */
#include "web/messages/UniversalMessage.h"

namespace ovra {

// sent_ reads message_, not the moved-from parameter, so message_ must stay declared before it.
UniversalMessage::UniversalMessage(MessageServer message, MessageMethod onClick, QDate today, QObject* parent)
    : QObject(parent),
      message_(std::move(message)),
      onClick_(std::move(onClick)),
      sent_(QDateTime::fromString(message_.date, "yyyy-MM-dd HH:mm:ss").date()),
      today_(today) {}

QString UniversalMessage::Text() const {
    return QString("%1 [%2]").arg(message_.title, message_.content);
}

QString UniversalMessage::DayMonth() const {
    return sent_.isValid() ? sent_.toString("dd MM") : QString();
}

void UniversalMessage::OnClick() {
    if (onClick_) {
        onClick_(message_);
    }
}

}  // namespace ovra
