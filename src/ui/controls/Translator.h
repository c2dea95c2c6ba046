#pragma once

#include <QObject>
#include <QQmlEngine>

namespace ovra {

/// The translation table for QML, which uses it through the singleton `Texts`.
class Translator : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// `language` is only there to make the calling binding depend on it.
    Q_INVOKABLE QString Translate(const QString& source, const QString& language) const;
    /// A pattern with counted nouns, filled.
    Q_INVOKABLE QString TranslateCounted(const QString& source, const QStringList& values,
                                         const QString& language) const;
    /// What a screen reader is given of a text that may be styled: its words without the markup.
    Q_INVOKABLE static QString Plain(const QString& text);
};

}  // namespace ovra
