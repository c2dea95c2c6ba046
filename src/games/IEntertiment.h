#pragma once

#include <functional>

#include <QString>

namespace ovra {

/// What a game hands back when it ends. A score of 0 or below is no result and never enters a score table.
struct GameResult {
    double score = 0;
    /// True when a higher score is better.
    bool asc = true;
    /// Written right after the score, such as "s".
    QString unit;
};

using ParamsMethod = std::function<void(const GameResult& result)>;

/// A game that the games screen can start. It calls the callback at most once, when it ends with a result; a game
/// that is left without one calls nothing, or sends a score of 0.
class IEntertiment {
public:
    virtual ~IEntertiment() = default;

    /// `value` is the chosen level's value, which each game reads in its own way (the board's side, the difficulty).
    virtual void StartGame(int value, ParamsMethod callback) = 0;
};

}  // namespace ovra
