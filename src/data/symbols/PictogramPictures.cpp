// Which picture a symbol shows, and how large it is.
#include <QFileInfo>
#include <QSet>

#include "data/Data.h"
#include "data/images/ImageUtility.h"

namespace ovra {
namespace {

// Applies when neither the symbol nor the chain it borrows from has a picture.
constexpr float kDefaultTreshold = 0.4F;

/// The first symbol that satisfies `wanted`, going from `start` along the borrowed pictures.
template <typename Predicate>
const Pictogram* FollowBorrowed(const Pictogram& start, Predicate wanted) {
    const Pictogram* symbol = &start;
    // A chain longer than the table has run into a cycle.
    for (qsizetype steps = Data::Pictograms().Size(); symbol && steps >= 0; --steps) {
        if (wanted(*symbol)) {
            return symbol;
        }
        // Without a borrowed picture the lookup uses `kNoSymbol`, an id that the database reader
        // refuses for symbols, and the walk ends.
        symbol = Data::GetPictogram(symbol->altImagePic.value_or(kNoSymbol)).get();
    }
    return nullptr;
}

// Both the image and its threshold are looked up through this, so they come from the same symbol.
const Pictogram* PictureOwner(const Pictogram& symbol) {
    return FollowBorrowed(symbol, [](const Pictogram& each) { return ImageUtility::HasPicture(each.image); });
}

}  // namespace

QString Pictogram::GetImage() const {
    const Pictogram* owner = PictureOwner(*this);
    return owner ? owner->image : QString();
}

float Pictogram::GetTreshold() const {
    const Pictogram* owner = PictureOwner(*this);
    return owner ? owner->image_treshold : kDefaultTreshold;
}

// Looks for the first symbol with sizes, not with a picture, so the answer can come from another
// symbol than `GetImage` does. An empty list counts as present.
std::optional<QList<int>> Pictogram::GetImagesizes() const {
    const Pictogram* owner = FollowBorrowed(*this, [](const Pictogram& each) { return each.imagesizes.has_value(); });
    return owner ? owner->imagesizes : std::nullopt;
}

// Reads only the symbol's own sizes, not borrowed ones, and counts on the largest being last.
int Pictogram::GetBgstImgSize() const {
    return imagesizes && !imagesizes->isEmpty() ? imagesizes->last() : 0;
}

int Pictogram::GetSmllstImgSize() const {
    return imagesizes ? imagesizes->value(0) : 0;
}

// Adds up the record as UTF-8 JSON, the smallest picture file and the best large one; levels
// between them are not counted.
qint64 Pictogram::GetResourceSize() const {
    qint64 size = QString::fromUtf8(WriteJson(GetJson(true, true))).size();
    const QString picture = GetImage();
    if (const auto largest = ImageUtility::GetBestImage(picture, ImageSize::_1000)) {
        size += QFileInfo(ImageUtility::GetImagePath(picture, ImageSize::_50)).size() + QFileInfo(largest->path).size();
    }
    return size;
}

// Searches level by level, so the nearest standard symbol with a picture wins. Own symbols are
// passed over, but their members are still searched. Starting with its own id as seen keeps the
// symbol from borrowing from itself.
void Pictogram::FindImageInChildren() {
    QSet<int> seen{id};
    for (QList<PictogramPtr> queue = GetPictograms(); !queue.isEmpty();) {
        const PictogramPtr symbol = queue.takeFirst();
        if (seen.contains(symbol->id)) {
            continue;
        }
        if (!symbol->IsCustom() && !symbol->GetImage().isEmpty()) {
            altImagePic = symbol->id;
            return;
        }
        seen.insert(symbol->id);
        queue.append(symbol->GetPictograms());
    }
}

}  // namespace ovra
