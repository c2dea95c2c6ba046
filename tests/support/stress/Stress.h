#pragma once

#include <QMap>
#include <QRandomGenerator>

#include "platform/Json.h"

// What the stress tests share. They run briefly and always alike, unless scripts/stress asks for more.
namespace ovra::test {

/// Whether OVRA_STRESS asks for the full length.
[[nodiscard]] bool IsFullRun();
/// `brief`, or `full` in a full run.
[[nodiscard]] int Rounds(int brief, int full);

/// Seeded from OVRA_SEED, which it prints.
class Chance {
public:
    Chance();

    [[nodiscard]] int Below(qsizetype bound) {
        return static_cast<int>(generator_.bounded(std::max<qint64>(bound, 1)));
    }
    template <typename List>
    [[nodiscard]] auto AnyOf(const List& list) {
        return list[Below(std::ssize(list))];
    }

    [[nodiscard]] QByteArray Noise(int size);
    /// With a few bytes changed, inserted or removed, or a length made extreme.
    [[nodiscard]] QByteArray Mutated(QByteArray bytes);
    /// With one value, at any depth, replaced by one of another kind or size.
    [[nodiscard]] Json Mutated(Json json);

private:
    QRandomGenerator generator_;
};

/// Whether `damaged` has a value of another kind than `sound` has in that place, where the app can only pass it over or
/// refuse it. A number and a text that holds an integer count as one kind, any two texts too, and null as a value left
/// out.
[[nodiscard]] bool HasWrongKinds(const Json& sound, const Json& damaged);

/// The content of every file below the folder, by its relative path. The mirrored pictures are left out.
[[nodiscard]] QMap<QString, QByteArray> Snapshot(const QString& folder);

/// One change to each kind of file that holds the user's work, by the name of a file that it rewrites below `profile`.
/// They differ by `number`.
[[nodiscard]] QMap<QString, std::function<void(int number)>> UserEdits(const QString& profile);
/// Those of them whose edit writes the file anew without reading it, as a new recording replaces the old one.
[[nodiscard]] QStringList WrittenWhole();

}  // namespace ovra::test
