#pragma once

#include <QObject>
#include <QQmlEngine>

#include "framework/scene/Callbacks.h"

namespace ovra {

struct Key {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(double aspect MEMBER aspect)
    Q_PROPERTY(QStringList additionalKeys MEMBER additionalKeys)

public:
    QString content;
    /// Its width in key heights.
    double aspect = 1;
    /// What a long press offers beside it.
    QStringList additionalKeys;
};

/// A grid of keys that knows nothing of letters: its owner fills the rows and hears which key was pressed.
class Keyboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the app keyboard")
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)
    /// In key heights.
    Q_PROPERTY(double widestRow READ WidestRow NOTIFY rowsChanged)

public:
    void NewLine();
    void NewKey(Key key);
    void RemoveLine();
    void RemoveKey();
    void Clear();

    void SetListener(StringMethod action) { clickAction_ = std::move(action); }
    Q_INVOKABLE void InvokeClick(const QString& content) const;

    [[nodiscard]] const QList<QList<Key>>& Lines() const { return lines_; }

signals:
    /// Once for all the changes of a frame.
    void rowsChanged();

private:
    void Recalculate();
    [[nodiscard]] QVariantList Rows() const;
    [[nodiscard]] double WidestRow() const;

    QList<QList<Key>> lines_;
    StringMethod clickAction_;
    bool recalculating_ = false;
};

}  // namespace ovra
