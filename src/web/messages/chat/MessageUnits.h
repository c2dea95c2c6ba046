#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include "platform/Json.h"
#include "settings/records/CommandView.h"

// The units of an older conversation view, beside the simple message screen. They keep what a unit shows, from a
// message record's "date" and "content".
namespace ovra {

/// A text bubble.
class MessageUnit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filled from a message")
    Q_PROPERTY(QString date READ Date NOTIFY initialized)
    Q_PROPERTY(QString message READ Message NOTIFY initialized)
    Q_PROPERTY(bool received READ Received NOTIFY initialized)

public:
    using QObject::QObject;

    virtual void Initialize(const Json& message, bool received);
    Q_INVOKABLE virtual void OnClick() {}

    /// "yyyy-MM-dd HH:mm:ss" as "MMMM dd, yyyy HH:mm:ss." in the interface language; the text itself when it is
    /// no such date.
    [[nodiscard]] static QString LongDate(const QString& date);

    [[nodiscard]] const QString& Date() const { return date_; }
    [[nodiscard]] const QString& Message() const { return message_; }
    [[nodiscard]] bool Received() const { return received_; }

signals:
    void initialized();

protected:
    QString date_;
    QString message_;
    bool received_ = false;
};

/// A bubble of symbols: its content is a JSON array of symbol ids.
class MessageUnit_Pictogram : public ovra::MessageUnit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filled from a message")
    /// The ids of the known symbols, in order.
    Q_PROPERTY(QVariantList pictograms READ Pictograms NOTIFY initialized)

public:
    using MessageUnit::MessageUnit;

    void Initialize(const Json& message, bool received) override;
    /// Shows the tapped symbol enlarged and reads its name.
    Q_INVOKABLE void OnClickMethod(int pictogramID);

    [[nodiscard]] const QList<int>& PictogramIDs() const { return pictograms_; }

private:
    [[nodiscard]] QVariantList Pictograms() const;

    QList<int> pictograms_;
};

/// A bubble with a shared communication table, which a received one offers to add to the user's tables.
class MessageUnit_Table : public ovra::MessageUnit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filled from a message")
    /// The symbol of the table's first entry; none for an empty table.
    Q_PROPERTY(QVariant imageID READ ImageID NOTIFY initialized)

public:
    using MessageUnit::MessageUnit;

    /// A content that is no table leaves the unit empty.
    void Initialize(const Json& message, bool received) override;
    /// Asks, then adds the table; only for a received one.
    Q_INVOKABLE void OnClick() override;

    [[nodiscard]] const CommandView& Command() const { return command_; }

private:
    [[nodiscard]] QVariant ImageID() const;

    CommandView command_;
    bool isTable_ = false;
};

/// A box that asks for a yes or a no.
class MessageControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString message READ Message NOTIFY openChanged)
    Q_PROPERTY(bool open READ IsOpen NOTIFY openChanged)

public:
    using MyDelegate = std::function<void(bool accepted)>;

    using QObject::QObject;

    void Open(const QString& message, MyDelegate callback);
    Q_INVOKABLE void AcceptButton() { Close(true); }
    Q_INVOKABLE void EndButton() { Close(false); }

    [[nodiscard]] const QString& Message() const { return message_; }
    [[nodiscard]] bool IsOpen() const { return open_; }

signals:
    void openChanged();

private:
    void Close(bool accepted);

    MyDelegate myCall_;
    QString message_;
    bool open_ = false;
};

}  // namespace ovra
