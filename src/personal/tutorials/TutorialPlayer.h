#pragma once

#include "framework/scene/Callbacks.h"
#include "personal/tutorials/ClipPlayer.h"
#include "ui/shell/SubView.h"

namespace ovra {

/// The full-screen player of a tutorial clip, on black, with its controls. It lies over the list of clips, which
/// takes the back key again when the player closes.
class TutorialPlayer : public ovra::SubView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the tutorials")
    Q_PROPERTY(ovra::ClipPlayer* player READ Player CONSTANT)
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)
    Q_PROPERTY(bool hasOthers READ HasOthers NOTIFY titleChanged)

public:
    /// `onClose` runs after the player has closed by the user's choice. The clips play on `video`.
    TutorialPlayer(VoidMethod onClose, VideoOutput& video);

    /// `title` is shown as it is.
    void Play(const QString& file, const QString& title, bool hasOthers);
    /// Closes it without `onClose`.
    void Disable() override;

    /// The close button and the back key.
    Q_INVOKABLE void Close();
    Q_INVOKABLE void Previous() { emit stepRequested(-1); }
    Q_INVOKABLE void Next() { emit stepRequested(1); }

    [[nodiscard]] ClipPlayer* Player() { return &player_; }
    [[nodiscard]] const QString& Title() const { return title_; }
    [[nodiscard]] bool HasOthers() const { return hasOthers_; }

signals:
    void titleChanged();
    void stepRequested(int step);

private:
    ClipPlayer player_;
    QString title_;
    bool hasOthers_ = false;
    VoidMethod onClose_;
};

}  // namespace ovra
