#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace ovra {

struct Voice {
    QString name;
    /// Such as "pl-PL".
    QString culture;

    bool operator==(const Voice&) const = default;
};

struct SpeechRequest {
    /// Tells the events of this utterance from those of an earlier one.
    int id = 0;
    QString text;
    Voice voice;
    /// 1 is the voice's usual speed.
    float rate = 1;
    /// From 0 to 1.
    float volume = 1;
};

/// The device's speech synthesis. No call blocks.
class SpeechEngine : public QObject {
    Q_OBJECT

public:
    /// The usual speed of a voice.
    static constexpr int kWordsPerMinute = 175;

    /// True while it is not yet known which voices there are.
    [[nodiscard]] virtual bool IsStarting() const = 0;
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    [[nodiscard]] virtual QList<Voice> Voices() const = 0;

    /// Each ends in `completed` or `failed`, unless it is stopped.
    virtual void SpeakNative(const SpeechRequest& request) = 0;
    virtual void SpeakFallback(const SpeechRequest& request) = 0;
    virtual void Stop() = 0;

signals:
    void started(int id);
    void completed(int id);
    void failed(int id);
};

}  // namespace ovra
