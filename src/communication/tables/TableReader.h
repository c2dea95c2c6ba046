#pragma once

#include <QQmlEngine>

#include "communication/tables/TableShelf.h"
#include "platform/AudioDevices.h"

namespace ovra {

/// Says the entries of the table on show: one on a tap, or all of them in turn.
class TableReader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the tables screen")
    Q_PROPERTY(bool readingStory READ IsReadingStory NOTIFY readingStoryChanged)

public:
    TableReader(const TableShelf& shelf, AudioOutput& output, QObject* parent);

    /// Plays the entry's recording, and speaks its phrase when there is none that can be played.
    void ReadElement(const CommandPictogram& entry);
    void StopRecording();

    /// Speaks every phrase in turn. A second call stops it.
    Q_INVOKABLE void ReadStory();
    void StopStory();
    [[nodiscard]] bool IsReadingStory() const { return story_ != nullptr; }

signals:
    void storyReached(int position);
    void readingStoryChanged();

private:
    void ContinueStory(int position);

    const TableShelf& shelf_;
    std::unique_ptr<AudioPlayer> player_;
    /// These two own what is pending, so that dropping one cancels it.
    std::unique_ptr<QObject> loading_;
    std::unique_ptr<QObject> story_;
};

}  // namespace ovra
