#pragma once

#include <QObject>
#include <QtQmlIntegration>

namespace ovra {

/// What a first-use tip says, and the key under which it is remembered as seen.
struct FirstUseInfo {
    QString key;
    /// A Polish source.
    QString text;
};

/// The button of a first-use tip: it explains a control once, and then is gone for good, also after a restart.
class FirstUseTip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with its tip")
    Q_PROPERTY(bool offered READ IsOffered NOTIFY offeredChanged)

public:
    /// The preference that remembers a tip as seen is this followed by its key.
    static inline const QString kPreferencePrefix = "firstUseTip_";

    explicit FirstUseTip(FirstUseInfo info, QObject* parent = nullptr);

    /// Shows the tip as a message and lets its button go; a tip already seen does nothing.
    Q_INVOKABLE void Show();

    /// Whether its button is still there to press.
    [[nodiscard]] bool IsOffered() const { return offered_; }
    [[nodiscard]] const FirstUseInfo& Info() const { return info_; }

signals:
    void offeredChanged();

private:
    FirstUseInfo info_;
    bool offered_;
};

}  // namespace ovra
