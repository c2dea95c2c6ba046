/*
 * Turns the JSON in `database` into a loaded model: it is written out as text, parsed, given
 * picture files on disk and then handed to `Data`. The other helpers change or read that model
 * through `Data`.
 */
#include "support/data/DataBench.h"

#include "data/images/ImageUtility.h"
#include "data/images/OwnPictures.h"

namespace ovra::test {
namespace {

void WritePictures(Pictogram& symbol) {
    // Starts the list of sizes afresh, so a second call for the same symbol does not add to the
    // old one. The sizes follow the order of the loop, smallest first.
    symbol.imagesizes.emplace();
    for (const ImageSize size : {ImageSize::_50, ImageSize::_150}) {
        const QByteArray bytes = sample::Picture(symbol.id, PixelsOf(size));
        WriteFile(ImageUtility::GetImagePath(symbol.image, size), bytes);
        symbol.imagesizes->append(static_cast<int>(bytes.size()));
    }
}

}  // namespace

void DataBench::Build(Scene& scene) {
    SettingsBench::Build(scene);
    scene.Add<ImageUtility>();
    scene.Add<OwnPictures>();
    scene.Add<Data>();
    LoadDatabase();
}

void DataBench::LoadDatabase() {
    Database tables = ParseDatabase(WriteJson(database)).value();
    // Pictures come before the load, as the tables are moved away by it and the sizes must be in
    // them.
    for (const auto& [id, symbol] : tables.pictograms) {
        if (!symbol->image.isEmpty()) {
            WritePictures(*symbol);
        }
    }
    Data::Instance()->Load(std::move(tables));
}

Pictogram& DataBench::Symbol(int id) {
    const PictogramPtr symbol = Data::GetPictogram(id);
    if (!symbol) {
        throw std::out_of_range("There is no symbol " + std::to_string(id));
    }
    return *symbol;
}

int DataBench::AddOwnSymbol(const QString& name, int catalog) {
    const int id = Data::AddPictogram(catalog);
    Symbol(id).SetName(name);
    return id;
}

void DataBench::GivePicture(int ownSymbol) {
    // The name must be set first, because the files' paths are made from it.
    Symbol(ownSymbol).image = QString("%1.jpg").arg(ownSymbol);
    WritePictures(Symbol(ownSymbol));
    Data::Save();
}

QStringList DataBench::Names(const InitEntries& entries) {
    QStringList names;
    for (const auto& entry : entries) {
        names.append(entry->GetName());
    }
    return names;
}

}  // namespace ovra::test
