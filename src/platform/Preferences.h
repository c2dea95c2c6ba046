#pragma once

#include <QMap>
#include <QObject>
#include <QVariant>

#include "platform/AtomicFile.h"
#include "platform/Published.h"

namespace ovra {

/// Small typed values that outlive a restart. Every change is written at once. A value of another type than the one
/// asked for counts as missing.
class Preferences : public QObject, public Published<Preferences> {
    Q_OBJECT

public:
    /// A damaged file is set aside; the lines that can still be read are kept.
    explicit Preferences(QString path);

    [[nodiscard]] static bool HasKey(const QString& key);
    [[nodiscard]] static int GetInt(const QString& key, int fallback = 0);
    [[nodiscard]] static QString GetString(const QString& key, const QString& fallback = {});

    static void SetInt(const QString& key, int value);
    static void SetString(const QString& key, const QString& value);
    static void DeleteKey(const QString& key);
    static void DeleteAll();

signals:
    void saveFailed(const WriteResult& failure);

private:
    bool ReadLine(const QByteArray& line);
    void Change(const QMap<QString, QVariant>& values);

    QString path_;
    QMap<QString, QVariant> values_;
    bool saved_ = true;
};

}  // namespace ovra
