#pragma once

#include "games/IEntertiment.h"
#include "games/screen/ScoreTable.h"
#include "platform/FrameLoop.h"
#include "ui/shell/View.h"

namespace ovra {

/// One level of a game: the text of its button and the value that the game is started with.
struct EntertaimentLevel {
    /// A Polish source.
    QString description;
    int value = 0;
};

/// A game as the games screen lists it.
struct EntertaimentElement {
    /// The prefix of its score files, which are named by it and the level button's index.
    QString name;
    /// Polish sources.
    QString title;
    QString description;
    /// A property's name in `Icons`.
    QString icon = "games";
    QList<EntertaimentLevel> levels;
    IEntertiment* game = nullptr;
    /// False for a game that keeps no table; it then starts without a level when it has none.
    bool scored = true;
    /// Lower values are listed first.
    int order = 0;
};

/// The games screen: the list of games, one game's description, levels and best ten, and the way into the game.
/// It knows the games only by `IEntertiment`, and takes each result once.
class View_Entertaiment : public ovra::View, public Published<View_Entertaiment> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component of the scene")
    /// Each {title, description, icon, scored}; the texts are Polish sources.
    Q_PROPERTY(QVariantList games READ Games NOTIFY gamesChanged)
    /// The game whose panel is open, or -1 while the list shows.
    Q_PROPERTY(int game READ OpenGame NOTIFY changed)
    /// The Polish sources of the open game's level buttons.
    Q_PROPERTY(QStringList levels READ Levels NOTIFY changed)
    Q_PROPERTY(int currentLevelID READ CurrentLevel NOTIFY changed)
    Q_PROPERTY(bool playable READ IsPlayable NOTIFY changed)
    /// Each {place, nickName, points, unit, none}; `none` marks the row of an empty table.
    Q_PROPERTY(QVariantList positions READ Positions NOTIFY changed)

public:
    /// At most so many level buttons and table rows show.
    static constexpr int kLevelSlots = 3;
    static constexpr int kPositionSlots = scores::kTableSize;

    View_Entertaiment();

    /// Places a game on the screen, in the order of `order`.
    void AddGame(EntertaimentElement element);
    [[nodiscard]] const QList<EntertaimentElement>& Elements() const { return elements_; }

    /// Shows the list of games afresh, and forgets a game that was left without a result.
    void Enable() override;
    void Disable() override;

    Q_INVOKABLE void OpenSelf();
    Q_INVOKABLE void OpenSelfInfo(int game);
    Q_INVOKABLE void OpenLevel(int id);
    Q_INVOKABLE void Play();

    /// The result of the running game. Another result of the same start, or one that comes after the game was left,
    /// is not taken.
    void GameOver(const GameResult& result);

    [[nodiscard]] static QString SavesPath();
    /// The file of a game's level button.
    [[nodiscard]] static QString ScoreFile(const QString& name, int levelButton);
    [[nodiscard]] const scores::Table& Table() const { return table_; }

signals:
    void gamesChanged();
    void changed();

private:
    [[nodiscard]] QVariantList Games() const;
    [[nodiscard]] int OpenGame() const { return open_; }
    [[nodiscard]] QStringList Levels() const;
    [[nodiscard]] int CurrentLevel() const { return currentLevelID_; }
    [[nodiscard]] bool IsPlayable() const;
    [[nodiscard]] QVariantList Positions() const;
    [[nodiscard]] const EntertaimentElement* Current() const;

    /// The table of a game's level; none when it has no file or one that was set aside.
    [[nodiscard]] std::optional<scores::Table> ReadTable(int game, int level) const;
    void TakeBackSlot();
    void RetakeBackSlot();
    void AskForNameAfterDialogs(const GameResult& result, int game, int level);
    [[nodiscard]] static bool IsDialogOpen();
    void AskForName(const GameResult& result, int game, int level);
    void WriteRow(const GameResult& result, int game, int level, const QString& name);

    QList<EntertaimentElement> elements_;
    int open_ = -1;
    int currentLevelID_ = -1;
    scores::Table table_;
    bool hasTable_ = false;
    /// Counts the starts, so that each start's callback reports once and only while it is the latest.
    int start_ = 0;
    bool running_ = false;
    FrameLoop::Handle asking_ = 0;
};

}  // namespace ovra
