#pragma once

#include <QDate>
#include <QQmlEngine>

#include "web/messages/MessageRecords.h"

namespace ovra {

/// A one-line message row: who sent it, its title and text, and the day it came. (No list shows these rows yet.)
class UniversalMessage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A row of a list of messages")
    Q_PROPERTY(QString from READ From CONSTANT)
    Q_PROPERTY(QString text READ Text CONSTANT)
    /// Whether it came today, which the row says in words; otherwise it shows `dayMonth`.
    Q_PROPERTY(bool today READ IsToday CONSTANT)
    /// "03 02" for the 3rd of February; empty when the date cannot be read.
    Q_PROPERTY(QString dayMonth READ DayMonth CONSTANT)

public:
    using MessageMethod = std::function<void(const MessageServer& message)>;

    /// `today` is the day on the device's calendar.
    UniversalMessage(MessageServer message, MessageMethod onClick, QDate today, QObject* parent = nullptr);

    Q_INVOKABLE void OnClick();
    /// Lets the row go; its list owns it until then.
    void Clear() { deleteLater(); }

    [[nodiscard]] const MessageServer& Message() const { return message_; }
    [[nodiscard]] const QString& From() const { return message_.from_user; }
    /// "{title} [{content}]"
    [[nodiscard]] QString Text() const;
    [[nodiscard]] bool IsToday() const { return sent_.isValid() && sent_ == today_; }
    [[nodiscard]] QString DayMonth() const;

private:
    MessageServer message_;
    MessageMethod onClick_;
    QDate sent_;
    QDate today_;
};

}  // namespace ovra
