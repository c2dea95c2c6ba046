#pragma once

#include <optional>

#include <QByteArray>
#include <QList>

#include "platform/SpeechEngine.h"

// How a request is put to speech-dispatcher and what its answers mean, apart from the connection, so that they can be
// tried without the service.

namespace ovra::speechd {

/// The voice that the service lists under `name`, or none for one of the hundred timbres of each voice.
[[nodiscard]] std::optional<Voice> Offered(const char* name, const char* language, const char* variant);

/// A voice as the service lists it.
struct Listed {
    QByteArray name;
    QByteArray language;
    QByteArray variant;

    bool operator==(const Listed&) const = default;
};

/// The voices of the service's reply to "LIST SYNTHESIS_VOICES", read once from start to end: its own client library
/// looks for each line from the start of the reply again, which took seconds of two cores for the 13,000 timbres that
/// a usual install lists. A line that is not a voice is passed over.
[[nodiscard]] QList<Listed> ReadVoiceList(QByteArrayView reply);

/// The service's rate, from -100 for about half the usual speed to 100 for about twice. 1 is the voice's usual speed.
[[nodiscard]] int Rate(float speed);

/// The service's volume, from -100 to 100, for one from 0 to 1.
[[nodiscard]] int Volume(float volume);

/// Tells which of the service's events are about the utterance in hand: the service numbers each message it is given.
class Utterance {
public:
    enum class Event { Began, Ended, Cancelled };

    struct Told {
        enum class Kind { Started, Completed };
        Kind kind;
        /// The request's own id.
        int id = 0;

        bool operator==(const Told&) const = default;
    };

    void Said(int message, int id);
    /// What the service says of it from now on goes untold.
    void Drop() { inHand_.reset(); }
    [[nodiscard]] bool IsInHand() const { return inHand_.has_value(); }

    /// What to tell of the service's `event` about its `message`, if anything.
    [[nodiscard]] std::optional<Told> Follow(std::size_t message, Event event);

private:
    struct InHand {
        std::size_t message = 0;
        int id = 0;
        bool hasBegun = false;
    };

    std::optional<InHand> inHand_;
};

}  // namespace ovra::speechd
