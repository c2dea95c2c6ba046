/*
 * Runs the colour game from the choice of pictures to the final score. Open picks the pictures,
 * GenerateNext has one read and split in a job, GeneratingCallback takes the result, and Showing
 * counts down to EndShowing, which whitens the areas and deals the swatches. Click then paints and
 * judges, and NextLevel adds the point and either returns to GenerateNext or asks the closing
 * question. Two QObjects bound the waits: one lives as long as the game, the other as long as the
 * current picture, and replacing either drops what still hangs on it. Close is the one place that
 * reports the score.
 */
#include "games/colour/ColoringGame.h"

#include <QFile>

#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "framework/files/IO.h"
#include "framework/scene/Async.h"
#include "framework/scene/CommonManager.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "ui/geometry/UICalc.h"
#include "ui/shell/View_LeftMenu.h"

namespace ovra {
namespace {

/// The decoys, and the swatches' colours before the first picture.
const QList<QColor> kOtherColors{
    "#E53935", "#FB8C00", "#FDD835", "#7CB342", "#00897B", "#039BE5", "#3949AB", "#8E24AA",
    "#D81B60", "#6D4C41", "#757575", "#F06292", "#AED581", "#4DD0E1", "#FFB74D", "#9575CD",
};

/// Decodes a picture and splits it into its areas, each shown in its class's colour, in a job away from the frames:
/// it touches nothing of the game. A picture that cannot be read comes back null.
ColoringGame::SplitPicture Split(const QByteArray& bytes, int swatches) {
    ColoringGame::SplitPicture split;
    const QImage decoded = QImage::fromData(bytes);
    if (decoded.isNull()) {
        return split;
    }
    split.picture = decoded.convertToFormat(QImage::Format_ARGB32);
    split.areas = colouring::Classify(split.picture, swatches);
    // Only pixels of a class in the palette are recoloured; outlines and areas too small to count
    // keep their decoded colours.
    for (qsizetype c = 0; c < split.areas.palette.size(); ++c) {
        colouring::PaintArea(split.picture, split.areas, static_cast<int>(c), split.areas.palette.at(c).avg);
    }
    return split;
}

}  // namespace

ColoringGame::ColoringGame(QList<int> categories, RandomSource random)
    : View({.qml = "Ovra/Games/colour/ColourScreen.qml", .title = "Kolorowanka z pamięci"_pl, .icon = "palette"}),
      categories_(std::move(categories)),
      random_(std::move(random)),
      otherColors_(kOtherColors),
      swatchColours_(kOtherColors.mid(0, kGroups * kSwatchesPerGroup)) {}

void ColoringGame::StartGame(int value, ParamsMethod callback) {
    endCallback_ = std::move(callback);
    Open(value);
}

void ColoringGame::Open(int difficulty) {
    // The clamp keeps later sums in range: at most 15 swatches, as many as swatchColours_ holds,
    // and a showing time of at least one second.
    difficulty_ = std::clamp(difficulty, 1, kGroups);
    View::Enable();
    if (View_LeftMenu* bar = View_LeftMenu::Instance()) {
        bar->SetReturnMethod(WhileAlive(this, [this] { CloseQuestion(); }), this);
    }
    // Clearing comes before the new session, so that waits of a game still open end with its old
    // session and cannot reach the new one.
    Clear();
    session_ = std::make_unique<QObject>();
    running_ = true;
    maxPoints_ = kPicturesPerLevel * difficulty_;

    QList<int> candidates;
    for (const int category : categories_) {
        if (const PictogramPtr symbol = Data::GetPictogram(category)) {
            for (const PictogramPtr& child : symbol->GetChildren(false)) {
                candidates.append(child->id);
            }
        }
    }
    // Draws without putting back: a candidate leaves the list whether or not its image file
    // exists, so the loop ends even when too few pictures are usable. Level 2 looks for 10
    // pictures.
    while (pictogramsList_.size() < maxPoints_ && !candidates.isEmpty()) {
        const PictogramPtr symbol = Data::GetPictogram(candidates.takeAt(random_(static_cast<int>(candidates.size()))));
        const QString name = symbol ? symbol->GetImage() : QString();
        if (!name.isEmpty() && QFile::exists(ImageUtility::GetImagePath(name, ImageSize::_400))) {
            pictogramsList_.append(symbol->id);
        }
    }
    emit stateChanged();
    emit swatchesChanged();
    GenerateNext();
}

// A running game goes through Close, so that the score is reported; Close calls the base class's
// Disable itself and does not come back here.
void ColoringGame::Disable() {
    if (running_) {
        Close();
    } else {
        View::Disable();
    }
}

void ColoringGame::GenerateNext() {
    // Replacing the session drops the previous picture's countdown and any job still under way.
    pictureSession_ = std::make_unique<QObject>();
    loading_ = false;
    if (pictogramsList_.isEmpty()) {
        emit stateChanged();
        return;
    }
    const PictogramPtr symbol = Data::GetPictogram(pictogramsList_.takeFirst());
    loading_ = true;
    emit stateChanged();
    const auto file = symbol ? ImageUtility::GetBestImage(symbol->GetImage(), ImageSize::_400) : std::nullopt;
    if (!file) {
        // A picture that cannot be read is passed over.
        CommonManager::Schedule(pictureSession_.get(), [this] { GenerateNext(); });
        return;
    }
    // Reading a picture's file and splitting the picture take longer than a frame. The picture's session owns the
    // job's result, so that a picture left meanwhile, for the next one, by a close or for a new game, never arrives.
    Async::Promptly(
        pictureSession_.get(), Async::Lane::Urgent,
        [path = file->path, swatches = kSwatchesPerGroup * difficulty_] {
            // An unreadable file becomes empty bytes, which decode to a null picture, the sign of
            // failure that GeneratingCallback looks for. Path and swatch count are captured by
            // value, so the job reads no member.
            return Split(IO::BytesFromFile(path).value_or(QByteArray()), swatches);
        },
        [this](SplitPicture split) { GeneratingCallback(std::move(split)); });
}

void ColoringGame::GeneratingCallback(SplitPicture split) {
    // The counter has not moved yet, so a skipped picture does not show up in the progress.
    if (split.picture.isNull()) {
        GenerateNext();
        return;
    }
    loading_ = false;
    SelectColor(0);
    ++pictogramCounter_;
    // Each area shows in its class's colour while it is memorised.
    tex_ = std::move(split.picture);
    areas_ = std::move(split.areas);
    // Every area starts as wrong, being unpainted; the list is indexed by class, like the palette.
    validation_ = QList<bool>(areas_.palette.size(), false);
    // A picture of outlines alone is right as it is.
    levelPoints_ = areas_.palette.isEmpty() ? 1 : 0;
    emit pictureChanged();
    // The higher the level, the shorter the look: 3 seconds at level 1, 2 at level 2 and 1 at
    // level 3.
    Showing(kGroups + 1 - difficulty_, true);
}

// Each call shows one number and schedules the next. Showing(3, true) gives "3", "2", "1" and then
// EndShowing, three steps in all; Showing(1, true) leaves the countdown empty for its single step.
// The `first` flag tells that silent second from the last one of a longer count, which does show
// "1".
void ColoringGame::Showing(int left, bool first) {
    preparing_ = true;
    painting_ = false;
    // From 3 or 2 the seconds are counted; a single second passes in silence.
    const bool silent = first && left < 2;
    countdown_ = silent ? QString() : QString::number(left);
    emit stateChanged();
    CommonManager::Schedule(
        pictureSession_.get(),
        [this, left, silent] {
            if (silent || left - 1 <= 0) {
                EndShowing();
            } else {
                Showing(left - 1, false);
            }
        },
        kCountdownStep);
}

void ColoringGame::EndShowing() {
    preparing_ = false;
    countdown_.clear();
    for (qsizetype c = 0; c < areas_.palette.size(); ++c) {
        colouring::PaintArea(tex_, areas_, static_cast<int>(c), Qt::white);
    }
    emit pictureChanged();
    // With no areas there is nothing to paint: painting_ stays false, Click does nothing, and the
    // point given on arrival stands until NextLevel.
    if (!areas_.palette.isEmpty()) {
        // Dealing works on a copy of the swatches in play, the first 10 of 15 at level 2, and the
        // result is written back over the same places; the rest keep their colours.
        QList<QColor> inPlay = swatchColours_.mid(0, kSwatchesPerGroup * difficulty_);
        colorsToUseIds_ = colouring::DealSwatches(areas_.palette, inPlay, otherColors_, random_);
        std::copy(inPlay.begin(), inPlay.end(), swatchColours_.begin());
        painting_ = true;
    }
    emit stateChanged();
    emit swatchesChanged();
}

void ColoringGame::SelectColor(int id) {
    if (id >= 0 && id < kSwatchesPerGroup * difficulty_) {
        choosenColor_ = id;
        emit swatchesChanged();
    }
}

void ColoringGame::Click(QPointF point, QSizeF itemSize) {
    if (!painting_ || tex_.isNull() || itemSize.isEmpty()) {
        return;
    }
    // The picture is fitted into the item, so the tap has to be mapped through the rectangle where
    // it is drawn before it names a pixel.
    const QRectF drawn = UICalc::ImagePositionOnScreen(QRectF({}, itemSize), tex_.size());
    if (const auto colourClass = areas_.ClassNear(UICalc::ImagePixel(point, tex_.size(), drawn))) {
        // A swatch is right only for the class it was dealt for. With ids {-1, 1, 0}, swatch 2 is
        // right for class 0 alone, and swatch 0, a decoy, for none. Painting an area again
        // overwrites the verdict, so a right area can turn wrong and back.
        validation_[*colourClass] = colorsToUseIds_.value(choosenColor_, -1) == *colourClass;
        colouring::PaintArea(tex_, areas_, *colourClass, swatchColours_.at(choosenColor_));
        emit pictureChanged();
    }
    PutLevelPoints();
}

// All or nothing: a picture gives one point when every area is right, and is worked out afresh
// after each tap, not added up.
void ColoringGame::PutLevelPoints() {
    levelPoints_ = std::ranges::all_of(validation_, [](bool right) { return right; }) ? 1 : 0;
}

void ColoringGame::NextLevel() {
    if (!running_) {
        return;
    }
    // Must come before ClearLevel, which sets the level's point back to 0.
    points_ += levelPoints_;
    const bool more = !pictogramsList_.isEmpty();
    ClearLevel();
    if (more) {
        GenerateNext();
    } else {
        AskAtTheEnd();
    }
}

void ColoringGame::AskAtTheEnd() {
    // Kept in Polish as it is joined.
    const QString question = "Brawo! Uzyskałeś/aś " + QString::number(points_) + ". Chcesz spróbować ponownie?";
    const auto close = WhileAlive(session_.get(), [this] { Close(); });
    PopUpYesNo::Create(question, close, close);
}

void ColoringGame::CloseQuestion() {
    PopUpYesNo::Create("Chcesz opuścić grę?"_pl, {}, WhileAlive(session_.get(), [this] { Close(); }));
}

// Clearing running_ first makes a second call return at once, so the result goes out no more than
// once per game.
void ColoringGame::Close() {
    if (!std::exchange(running_, false)) {
        return;
    }
    // Score and callback are taken out before Clear wipes the points. The callback runs last, when
    // the game is fully closed, so it may start another one.
    const int score = points_;
    const ParamsMethod callback = std::exchange(endCallback_, {});
    Clear();
    View::Disable();
    if (View_LeftMenu* bar = View_LeftMenu::Instance()) {
        bar->ReleaseReturnMethod(this);
    }
    if (callback) {
        callback({static_cast<double>(score), true, {}});
    }
}

// Drops the picture's session before its data, so that no countdown step or job result arrives on
// emptied state. The points, the remaining pictures and the swatch colours stay for the next
// picture.
void ColoringGame::ClearLevel() {
    pictureSession_.reset();
    levelPoints_ = 0;
    tex_ = {};
    areas_ = {};
    validation_.clear();
    colorsToUseIds_.clear();
    preparing_ = false;
    painting_ = false;
    loading_ = false;
    countdown_.clear();
    emit pictureChanged();
    emit stateChanged();
    emit swatchesChanged();
}

void ColoringGame::Clear() {
    session_.reset();
    ClearLevel();
    pictogramsList_.clear();
    pictogramCounter_ = 0;
    points_ = 0;
}

// Counts the picture on show, as in "2/10", and is empty while there is none.
QString ColoringGame::Progress() const {
    return tex_.isNull() ? QString() : QString::number(pictogramCounter_) + "/" + QString::number(maxPoints_);
}

QVariantList ColoringGame::Swatches() const {
    QVariantList swatches;
    for (int i = 0; i < kSwatchesPerGroup * difficulty_ && i < swatchColours_.size(); ++i) {
        swatches.append(swatchColours_.at(i));
    }
    return swatches;
}

}  // namespace ovra
