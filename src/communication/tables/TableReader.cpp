/*
 * Speaks or plays the entries of the shelf's current table, either one entry or the whole table as
 * a story. The story is a chain: ContinueStory speaks one phrase, polls until the speech ends,
 * pauses and calls itself for the next position. story_ both marks that a story runs and owns its
 * scheduled steps. The shelf's `changed` stops the story, since its positions may then mean other
 * entries.
 */
#include "communication/tables/TableReader.h"

#include "communication/speech/SpeakerController.h"
#include "framework/files/IO.h"
#include "framework/scene/Async.h"
#include "framework/scene/CommonManager.h"

namespace ovra {
namespace {

constexpr Seconds kPauseBetweenPhrases{0.5};

}  // namespace

TableReader::TableReader(const TableShelf& shelf, AudioOutput& output, QObject* parent)
    : QObject(parent), shelf_(shelf), player_(output.NewPlayer()) {
    connect(&shelf, &TableShelf::changed, this, &TableReader::StopStory);
}

void TableReader::ReadElement(const CommandPictogram& entry) {
    StopStory();
    if (!entry.HasRecording()) {
        SpeakerController::Read(entry.command, false);
        return;
    }
    // A new owner drops a load still pending from an earlier tap, so that recording cannot start
    // after this one.
    loading_ = std::make_unique<QObject>();
    // The entry is a reference and may be gone when the file has been read, so path and phrase are
    // copied.
    Async::Promptly(
        loading_.get(), Async::Lane::Urgent,
        [path = entry.audioPath] { return DecodeWav(IO::BytesFromFile(path).value_or(QByteArray())); },
        [this, phrase = entry.command](const std::optional<AudioClip>& clip) {
            if (!clip || !player_->Play(*clip)) {
                SpeakerController::Read(phrase, false);
            }
        });
}

void TableReader::StopRecording() {
    loading_.reset();
    player_->Stop();
}

void TableReader::ReadStory() {
    SpeakerController::Silencio();
    if (story_) {
        StopStory();
        return;
    }
    story_ = std::make_unique<QObject>();
    emit readingStoryChanged();
    ContinueStory(0);
}

void TableReader::StopStory() {
    if (std::exchange(story_, nullptr)) {
        emit readingStoryChanged();
    }
}

void TableReader::ContinueStory(int position) {
    const QList<CommandPictogram>& entries = shelf_.GetCurrentView().commands;
    // An empty table ends here at once, with position 0.
    if (position >= entries.size()) {
        StopStory();
        return;
    }
    emit storyReached(position);
    SpeakerController::Read(entries[position].command, true);
    CommonManager::ScheduleWhile(story_.get(), [this, position] {
        if (SpeakerController::IsReading()) {
            return true;
        }
        CommonManager::Schedule(
            story_.get(), [this, position] { ContinueStory(position + 1); }, kPauseBetweenPhrases);
        return false;
    });
}

}  // namespace ovra
