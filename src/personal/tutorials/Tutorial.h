#pragma once

#include <QPointer>

#include "personal/tutorials/TutorialList.h"
#include "personal/tutorials/TutorialPlayer.h"
#include "ui/dialogs/ListController.h"
#include "ui/shell/View.h"

namespace ovra {

/// The video tutorials: a list of clips of the app at work, each played full screen. Closing the list goes home.
class Tutorial : public ovra::View, public Published<Tutorial> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY tutorialsChanged)

public:
    /// The clips and their list lie in `folder`; they play on `video`.
    Tutorial(QString folder, VideoOutput& video);

    /// Where the app's own clips are installed.
    [[nodiscard]] static QString ShippedFolder();

    /// Reads the list anew, for the language in use, and opens it.
    void Enable() override;
    /// Closes the player and the list, without the list's way home.
    void Disable() override;

    /// Stops what plays and opens the list of clips.
    Q_INVOKABLE void OnClick();
    /// Plays the clip of that row full screen.
    void Callback(int row);
    /// The clip after or before the chosen one becomes the chosen one, wrapping round.
    Q_INVOKABLE void Right() { actualClipID_ = tutorials::Step(actualClipID_, 1, Count()); }
    Q_INVOKABLE void Left() { actualClipID_ = tutorials::Step(actualClipID_, -1, Count()); }
    /// Plays the chosen clip.
    Q_INVOKABLE void PlayClip();

    /// The address under which a screen's help names one of these clips.
    [[nodiscard]] QString ClipAddress(const QString& file) const;
    /// Plays the clip of that address full screen, over whatever is open. False when the address names none of the
    /// clips of the list, so that nothing else of the disk is ever opened through it.
    bool PlayAddress(const QString& address);

    [[nodiscard]] const QList<TutorialUnit>& Tutorials() const { return tutorials_; }
    [[nodiscard]] int ActualClipID() const { return actualClipID_; }
    [[nodiscard]] TutorialPlayer& Player() { return player_; }
    [[nodiscard]] ListController* HelpList() const { return helpList_; }

signals:
    void tutorialsChanged();

private:
    [[nodiscard]] bool IsEmpty() const { return tutorials_.isEmpty(); }
    [[nodiscard]] int Count() const { return static_cast<int>(tutorials_.size()); }
    void GiveBackSlotToList() const;

    QString folder_;
    QList<TutorialUnit> tutorials_;
    int actualClipID_ = 0;
    QPointer<ListController> helpList_;
    TutorialPlayer player_;
};

}  // namespace ovra
