/*
 * Runs the way from the list of games to a game and back with its result. `open_` and
 * `currentLevelID_` say which panel and level show, and the properties for QML are computed from
 * them and from the table last read. `Play` hands the game a callback and hides the screen; the
 * callback leads through `GameOver` to a check against the stored table, then to the question for
 * a name, and `WriteRow` saves the row. From `GameOver` on, the game and level travel as captured
 * values, because the player may open another panel before the name is given.
 */
#include "games/screen/View_Entertaiment.h"

#include <algorithm>

#include <QDir>
#include <QQuickItem>

#include "framework/files/IO.h"
#include "framework/scene/CommonManager.h"
#include "framework/text/TextFormat.h"
#include "platform/Profile.h"
#include "settings/Settings.h"
#include "settings/TextTranslationModule.h"
#include "settings/language/Lang.h"
#include "ui/controls/Stage.h"
#include "ui/dialogs/PopUpText.h"
#include "ui/shell/View_LeftMenu.h"
#include "ui/shell/View_Menu.h"

namespace ovra {
namespace {

const QString kSavesFolder = "GameSaves";
constexpr auto kNameSetting = "name";
constexpr int kLongestName = 200;

}  // namespace

View_Entertaiment::View_Entertaiment()
    : View({.qml = "Ovra/Games/screen/GamesScreen.qml", .title = "Gry"_pl, .icon = "games"}) {
    QDir().mkpath(SavesPath());
}

QString View_Entertaiment::SavesPath() {
    return Profile::DataPath(kSavesFolder);
}

QString View_Entertaiment::ScoreFile(const QString& name, int levelButton) {
    return SavesPath() + '/' + name + QString::number(levelButton);
}

void View_Entertaiment::AddGame(EntertaimentElement element) {
    // `upper_bound` places the element behind those of equal order, so games that share an order
    // keep the sequence in which they were added.
    const auto after = std::upper_bound(elements_.begin(), elements_.end(), element.order,
                                        [](int order, const EntertaimentElement& e) { return order < e.order; });
    elements_.insert(after, std::move(element));
    emit gamesChanged();
}

void View_Entertaiment::Enable() {
    View::Enable();
    // A game left by its own way out reports nothing; a later start must not hear from it.
    running_ = false;
    // Leaves the list showing, with no game or level chosen. `GameOver` calls the base class's
    // `Enable` instead, to avoid this reset.
    OpenSelf();
}

void View_Entertaiment::Disable() {
    View::Disable();
    if (View_LeftMenu* bar = View_LeftMenu::Instance()) {
        bar->ReleaseReturnMethod(this);
    }
}

void View_Entertaiment::OpenSelf() {
    if (View_LeftMenu* bar = View_LeftMenu::Instance()) {
        bar->ReleaseReturnMethod(this);
    }
    // Game, level and table are reset together before the one signal, since the properties bound
    // to it are computed from all of them.
    open_ = -1;
    currentLevelID_ = -1;
    table_.clear();
    hasTable_ = false;
    emit changed();
}

void View_Entertaiment::OpenSelfInfo(int game) {
    if (game < 0 || game >= elements_.size()) {
        return;
    }
    open_ = game;
    // A level belongs to the game it was chosen in, so another game's panel starts without one,
    // and its table stays hidden until a level is opened.
    currentLevelID_ = -1;
    table_.clear();
    hasTable_ = false;
    emit changed();
    TakeBackSlot();
}

void View_Entertaiment::TakeBackSlot() {
    // From a game's panel, back leads to the list of games.
    if (View_LeftMenu* bar = View_LeftMenu::Instance()) {
        bar->SetReturnMethod(WhileAlive(this, [this] { OpenSelf(); }), this);
    }
}

void View_Entertaiment::OpenLevel(int id) {
    const EntertaimentElement* element = Current();
    // Only levels that have a button can be opened: with five levels and three slots, ids 0 to 2
    // pass and 3 is refused.
    if (!element || id < 0 || id >= std::min<int>(kLevelSlots, element->levels.size())) {
        return;
    }
    currentLevelID_ = id;
    // Read from the file at each opening, so a row that `WriteRow` has just saved shows when it
    // opens the level again.
    const auto table = element->scored ? ReadTable(open_, id) : std::nullopt;
    hasTable_ = table.has_value();
    table_ = table.value_or(scores::Table{});
    emit changed();
}

void View_Entertaiment::Play() {
    const EntertaimentElement* element = Current();
    if (!element || !element->game || !IsPlayable()) {
        return;
    }
    // `IsPlayable` has let through either an opened level, whose index is valid here, or a game
    // without levels, which gets 0.
    const int value = element->levels.isEmpty() ? 0 : element->levels.at(currentLevelID_).value;
    // The callback keeps the number of its own start. If start 1 reports after start 2 has begun,
    // 1 no longer equals `start_` and the result is dropped.
    const int start = ++start_;
    // Set before the game starts, because a game may report before `StartGame` returns, and
    // `GameOver` ignores results while this is false.
    running_ = true;
    element->game->StartGame(value, WhileAlive(this, [this, start](const GameResult& result) {
                                 if (start == start_) {
                                     GameOver(result);
                                 }
                             }));
    // The game is started before the screen hides, so that it is the screen the bar shows.
    Disable();
}

void View_Entertaiment::GameOver(const GameResult& result) {
    // The first result clears the flag, so a second one from the same start stops here.
    if (!std::exchange(running_, false)) {
        return;
    }
    // A game that closes on the way home reports while the home menu is being opened. Its score still counts, but
    // the menu stays the one screen in sight, so the rest waits until the way home is over.
    CommonManager::Schedule(this, [this, result, game = open_, level = currentLevelID_] {
        const View_Menu* menu = View_Menu::Instance();
        if (!menu || !menu->IsActive()) {
            // The base class's method, not this class's own: the own one would go back to the list
            // and forget the game and level that were just played.
            View::Enable();
            TakeBackSlot();
        }
        const bool scored = game >= 0 && game < elements_.size() && elements_.at(game).scored && level >= 0;
        // A level without a stored table counts as empty, so any score above 0 earns a place in
        // it.
        if (scored && scores::Qualifies(ReadTable(game, level).value_or(scores::Table{}), result)) {
            AskForNameAfterDialogs(result, game, level);
        }
    });
}

void View_Entertaiment::AskForNameAfterDialogs(const GameResult& result, int game, int level) {
    // A game's own last word, such as the jigsaw's praise, is read first; the question for the name follows it.
    FrameLoop& loop = *FrameLoop::Instance();
    // One wait at a time: a newer result replaces one whose question has not been asked yet.
    loop.Stop(asking_);
    // Returning true keeps the callback for the next frame, and false ends it. The handle is
    // cleared before the question is asked, as the wait is over by then.
    asking_ = loop.EachFrame(this, [this, result, game, level] {
        if (IsDialogOpen()) {
            return true;
        }
        asking_ = 0;
        AskForName(result, game, level);
        return false;
    });
}

bool View_Entertaiment::IsDialogOpen() {
    const QQuickItem* dialogs = Stage::Instance() ? Stage::Instance()->LayerItem(Layer::Dialog) : nullptr;
    // Without a stage there is no dialog layer, and nothing holds the question back.
    return dialogs && std::ranges::any_of(dialogs->childItems(), &QQuickItem::isVisible);
}

void View_Entertaiment::AskForName(const GameResult& result, int game, int level) {
    const auto setting = Settings::Get<InputFieldObj>(kNameSetting);
    // The unit is joined on for display only; in the table it has a field of its own, so that the
    // points can still be parsed.
    const QString score = scores::PointsText(result.score) + result.unit;
    PopUpText::Create({.title = Fill(TextTranslationModule::GetWord("Nowy rekord: {0}! Wpisz swoje imię."_pl), {score}),
                       .placeholder = Lang::Get("name"),
                       .onBack = WhileAlive(this, [this] { RetakeBackSlot(); }),
                       .onAccept = WhileAlive(this, [this, result, game, level](
                                                        const QString& name) { WriteRow(result, game, level, name); }),
                       .text = setting ? setting->GetValue() : QString(),
                       .characterLimit = kLongestName});
}

void View_Entertaiment::WriteRow(const GameResult& result, int game, int level, const QString& name) {
    if (game < 0 || game >= elements_.size() || name.isEmpty()) {
        return;
    }
    const QString path = ScoreFile(elements_.at(game).name, level);
    // Stays empty when there is no file, so the first record starts a new table. The file is read
    // again instead of using `table_`, which belongs to the level now on show and perhaps not to
    // the one played.
    scores::Table table;
    IO::LoadUserJson(path, [&table](const Json& stored) {
        const auto read = scores::FromJson(stored);
        table = read.value_or(scores::Table{});
        // Tells the loader whether the content was usable; anything but an array is not.
        return read.has_value();
    });
    table = scores::Insert(std::move(table), {name, scores::PointsText(result.score), result.unit}, result.asc);
    IO::SaveJson(path, scores::ToJson(table));
    // The table on show is refreshed only if it is the one that was written.
    if (game == open_ && level == currentLevelID_) {
        OpenLevel(level);
    }
    RetakeBackSlot();
}

void View_Entertaiment::RetakeBackSlot() {
    // The name dialog held the back slot meanwhile.
    if (IsActive() && open_ >= 0) {
        TakeBackSlot();
    }
}

std::optional<scores::Table> View_Entertaiment::ReadTable(int game, int level) const {
    if (game < 0 || game >= elements_.size() || level < 0) {
        return std::nullopt;
    }
    // None and an empty table stay distinct here: none means that nothing usable was stored.
    std::optional<scores::Table> table;
    IO::LoadUserJson(ScoreFile(elements_.at(game).name, level), [&table](const Json& stored) {
        table = scores::FromJson(stored);
        return table.has_value();
    });
    return table;
}

const EntertaimentElement* View_Entertaiment::Current() const {
    // The pointer leads into `elements_`, so it must not be kept across a call of `AddGame`.
    return open_ >= 0 && open_ < elements_.size() ? &elements_.at(open_) : nullptr;
}

QVariantList View_Entertaiment::Games() const {
    QVariantList games;
    // The position in this list is the index that `OpenSelfInfo` takes.
    for (const EntertaimentElement& element : elements_) {
        games.append(QVariantMap{{"title", element.title},
                                 {"description", element.description},
                                 {"icon", element.icon},
                                 {"scored", element.scored}});
    }
    return games;
}

QStringList View_Entertaiment::Levels() const {
    QStringList levels;
    if (const EntertaimentElement* element = Current()) {
        for (const EntertaimentLevel& level : element->levels.mid(0, kLevelSlots)) {
            levels.append(level.description);
        }
    }
    return levels;
}

bool View_Entertaiment::IsPlayable() const {
    const EntertaimentElement* element = Current();
    // A game with levels needs one opened, scored or not. A scored game without levels is never
    // playable, as its result would have no table to go to.
    return element && (currentLevelID_ >= 0 || (!element->scored && element->levels.isEmpty()));
}

QVariantList View_Entertaiment::Positions() const {
    const EntertaimentElement* element = Current();
    if (!element || !element->scored || currentLevelID_ < 0) {
        return {};
    }
    QVariantList rows;
    if (!hasTable_ || table_.isEmpty()) {
        // A level without scores yields one blank row marked `none`, whereas no open level yields
        // no rows at all.
        rows.append(QVariantMap{
            {"place", QString()}, {"nickName", QString()}, {"points", QString()}, {"unit", QString()}, {"none", true}});
        return rows;
    }
    for (qsizetype i = 0; i < std::min<qsizetype>(table_.size(), kPositionSlots); ++i) {
        const scores::Entry& entry = table_.at(i);
        rows.append(QVariantMap{{"place", QString::number(i + 1)},
                                {"nickName", entry.nickName},
                                {"points", entry.points},
                                {"unit", entry.unit},
                                {"none", false}});
    }
    return rows;
}

}  // namespace ovra
