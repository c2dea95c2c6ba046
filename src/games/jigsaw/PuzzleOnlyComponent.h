#pragma once

#include <QImage>

#include "framework/scene/SefuBehaviour.h"
#include "games/IEntertiment.h"
#include "platform/Published.h"

namespace ovra {

class ListController;

/// The jigsaw on the app's own pictures, without scores: a greeting, a list of the pictures, a list of three levels,
/// the game, a congratulation and the greeting again. Leaving a dialog or a list ends it.
class PuzzleOnlyComponent : public ovra::SefuBehaviour, public IEntertiment, public Published<PuzzleOnlyComponent> {
    Q_OBJECT

public:
    static constexpr int kPictureSide = 720;

    /// From the games screen, which gets a score of 0 back when the player leaves.
    void StartGame(int value, ParamsMethod callback) override;
    /// Opens the greeting.
    void Enable();
    /// Starts a game on a copy of the picture, and closes both lists.
    void LevelCallback(int picture, ListController& pictures, int level, ListController& levels);

    /// Read when the mode first needs them, and let go when it is left.
    [[nodiscard]] const QList<QImage>& Textures();
    Q_INVOKABLE [[nodiscard]] QImage Picture(int index);

private:
    void ShowPictures();
    void ShowLevels(int picture, ListController& pictures);
    void OnGameEnd(std::optional<int> seconds);
    /// Closing a dialog or a list without an answer.
    void Leave();

    QList<QImage> textures_;
    ParamsMethod callback_;
};

}  // namespace ovra
