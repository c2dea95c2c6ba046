#include "platform/desktop/sound/SpeechdRules.h"

#include <cmath>

#include <QLocale>

namespace ovra::speechd {
namespace {

constexpr double kFullScale = 100;

}  // namespace

std::optional<Voice> Offered(const char* name, const char* language, const char* variant) {
    QString voice = QString::fromUtf8(name);
    // "Polish+Alicia" and its like are a hundred timbres of the voice "Polish".
    if (voice.contains(u'+')) {
        return std::nullopt;
    }
    // Users' settings store the tag, so it is made as it always was: a variant other than "none" joins the language.
    QString tag = QString::fromLatin1(language);
    if (qstrcmp(variant, "none") != 0) {
        tag += u'_' + QString::fromLatin1(variant);
    }
    return Voice{std::move(voice), QLocale(tag).name().replace(u'_', u'-')};
}

QList<Listed> ReadVoiceList(QByteArrayView reply) {
    // Each voice is a line "249-name<tab>language<tab>variant"; the last, "249 OK ...", has a space after its code.
    constexpr qsizetype kCode = 4;
    QList<Listed> voices;
    qsizetype start = 0;
    while (start < reply.size()) {
        qsizetype end = reply.indexOf('\n', start);
        if (end < 0) {
            end = reply.size();
        }
        QByteArrayView line = reply.sliced(start, end - start);
        start = end + 1;
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        if (line.size() <= kCode || line[3] != '-') {
            continue;
        }
        line = line.sliced(kCode);
        const qsizetype first = line.indexOf('\t');
        const qsizetype second = first < 0 ? -1 : line.indexOf('\t', first + 1);
        if (second < 0) {
            continue;
        }
        voices.append({.name = line.first(first).toByteArray(),
                       .language = line.sliced(first + 1, second - first - 1).toByteArray(),
                       .variant = line.sliced(second + 1).toByteArray()});
    }
    return voices;
}

int Rate(float speed) {
    const double octaves = std::clamp(std::log2(speed), -1.0F, 1.0F);
    return static_cast<int>(octaves * kFullScale);
}

int Volume(float volume) {
    const double level = std::clamp(static_cast<double>(volume), 0.0, 1.0);
    return static_cast<int>((level - 0.5) * 2 * kFullScale);
}

void Utterance::Said(int message, int id) {
    inHand_ = InHand{.message = static_cast<std::size_t>(message), .id = id};
}

std::optional<Utterance::Told> Utterance::Follow(std::size_t message, Event event) {
    if (!inHand_ || inHand_->message != message) {
        return std::nullopt;  // An utterance that was stopped, or one of before.
    }
    const int id = inHand_->id;
    switch (event) {
        case Event::Began:
            inHand_->hasBegun = true;
            return Told{Told::Kind::Started, id};
        case Event::Ended:
        case Event::Cancelled:
            // One that never began is left to the caller's patience, which reports it failed and tries another way.
            // One cancelled by another program after it began is as good as done.
            const bool hasBegun = inHand_->hasBegun;
            inHand_.reset();
            return hasBegun ? std::optional(Told{Told::Kind::Completed, id}) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace ovra::speechd
