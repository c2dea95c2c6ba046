/*
 * Lets the user choose a sentence in the symbol picker and turns the result into the two forms a
 * message carries, words and a JPEG.
 */
#include "web/messages/chat/SentencePicking.h"

#include <QBuffer>

#include "data/Data.h"
#include "library/pickers/View_PickElements.h"
#include "ui/colours/ColorsController.h"

namespace ovra {

void PickSentence(SentenceChoice choice) {
    auto* picker = dynamic_cast<View_PickElements*>(SymbolPicker::Instance());
    // Covers both a missing picker and one of another type. Neither callback runs then, so a
    // caller must not wait for them.
    if (!picker) {
        return;
    }
    InitEntries everything;
    for (const auto& [id, symbol] : Data::Pictograms()) {
        everything.append(symbol);
    }
    // One constant feeds both the number in the title and the picker's limit, so the two cannot
    // drift apart.
    picker->Pick({.categories = {{.myGroup = everything,
                                  .name = "Piktogramy"_pl,
                                  .activeColor = ColorsController::kPictogramColor}},
                  .alreadyChoosen = choice.alreadyChosen,
                  .callback = std::move(choice.onChosen),
                  .multiselect = true,
                  .showMainCatalog = false,
                  .title = "Wybierz wyrażenie (max. {0} {0:piktogram|piktogramy|piktogramów})"_pl,
                  .titleValues = {QString::number(SentenceChoice::kMostSymbols)},
                  .catalogMode = true,
                  .pictogramMode = true,
                  .addCatalogs = choice.addCatalogs,
                  .maxPictogramNumbers = SentenceChoice::kMostSymbols});
    picker->ReturnTextureOnAccept(std::move(choice.onPicture));
}

QString SentenceWords(const QList<int>& ids) {
    // No symbols give no line breaks either, so the result can be appended to a text without a
    // check.
    if (ids.isEmpty()) {
        return {};
    }
    QString words = "\n\n";
    for (const int id : ids) {
        words += " " + Data::GetPictogramName(id);
    }
    return words;
}

QByteArray SentenceJpeg(const QImage& picture) {
    QByteArray bytes;
    // The buffer writes straight into `bytes`, so the picture is encoded in memory without a file,
    // at quality 75 of 100.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 75);
    return bytes;
}

}  // namespace ovra
