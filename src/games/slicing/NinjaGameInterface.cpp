/*
 * Offers the pictogram categories the slicing game can use, turns the chosen one into decoded
 * pictures and starts the game with them. Control passes from StartGame through the symbol picker
 * to PickCallback, which calls LoadPictures before it hands over to NinjaGame. The value and the
 * result callback travel along in the picker's lambda, so nothing is stored in the object between
 * the steps.
 */
#include "games/slicing/NinjaGameInterface.h"

#include <QFile>

#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "games/slicing/NinjaGame.h"
#include "ui/colours/ColorsController.h"
#include "ui/grid/Pickers.h"

namespace ovra {

void NinjaGameInterface::StartGame(int value, ParamsMethod callback) {
    InitEntries categories;
    for (const auto& [id, symbol] : Data::Pictograms()) {
        if (std::ranges::find(kCategories, id) != kCategories.end()) {
            categories.append(symbol);
        }
    }
    PickRequest request{
        .categories = {{categories, "Piktogramy"_pl, ColorsController::kPictogramColor}},
        .callback = WhileAlive(this, [this, value, callback](
                                         const std::optional<QList<int>>& ids) { PickCallback(value, callback, ids); }),
        .title = "Wybierz kategorię"_pl,
        .pictogramMode = false,
        .addCatalogs = true};
    SymbolPicker::Instance()->Pick(std::move(request));
}

void NinjaGameInterface::PickCallback(int value, const ParamsMethod& callback, const std::optional<QList<int>>& ids) {
    // Only the first chosen id counts. No answer, an empty answer and a category without a
    // readable picture all give an empty list here; the caller then gets a score of 0 and the game
    // is not started.
    QList<QImage> pictures = ids && !ids->isEmpty() ? LoadPictures(ids->first()) : QList<QImage>();
    if (pictures.isEmpty()) {
        if (callback) {
            callback({.score = 0, .asc = false});
        }
        return;
    }
    NinjaGame::Instance()->StartGame(value, callback, std::move(pictures));
}

QList<QImage> NinjaGameInterface::LoadPictures(int categoryID) {
    QList<QImage> pictures;
    const PictogramPtr category = Data::GetPictogram(categoryID);
    if (!category) {
        return pictures;
    }
    for (const int id : category->Children) {
        const PictogramPtr child = Data::GetPictogram(id);
        const QString name = child ? child->GetImage() : QString();
        if (name.isEmpty()) {
            continue;
        }
        QFile file(ImageUtility::GetBestImagePath(name, ImageSize::_150));
        // A file that cannot be read leaves the picture out, as if it had none.
        const QImage picture = file.open(QIODevice::ReadOnly) ? QImage::fromData(file.readAll()) : QImage();
        if (!picture.isNull()) {
            pictures.append(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
        // The limit counts pictures kept, not children tried: if the second of eight children
        // fails, the first and the third to sixth are taken and the last two are never read.
        if (pictures.size() == kMostPictures) {
            break;
        }
    }
    return pictures;
}

}  // namespace ovra
