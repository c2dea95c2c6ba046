/*
 * Brings a package's symbols, pictures and content into the user's data. `Run` unpacks into a
 * working folder; `Import` then checks the header before it changes any data, adds the symbols
 * under a new catalogue, and gives `AddContent` the map from the sender's ids to the local ones.
 * The pictures follow one by one, each starting the next from its callback. Success and failure
 * both finish in `End`, which cleans up and reports.
 */
#include "data/packages/PackageImport.h"

#include "data/Data.h"
#include "data/images/OwnPictures.h"
#include "data/images/Pictures.h"
#include "data/packages/PackageKeys.h"
#include "data/packages/Packages.h"
#include "framework/files/IO.h"
#include "framework/files/JsonRecords.h"
#include "framework/scene/Async.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

namespace ovra {
namespace {

QString WorkingFolder() {
    return Profile::DataPath(package::kImportFolder);
}

}  // namespace

void PackageImport::Run() {
    // An import that was cut short leaves its files behind.
    IO::Remove({WorkingFolder()});
    Archivizer::UnpackArchive(this, request_.packagePath, WorkingFolder(), request_.progress,
                              Archivizer::UnpackMethod([this](std::optional<ArchiveHeader> header, FileFault fault) {
                                  Import(header, fault);
                              }),
                              {}, {.most = Packages::Instance()->mostUnpacked});
}

// The value is a string that itself holds JSON. A missing key, a value of another type and text
// that does not parse all throw a `Json::exception`, so the one catch in `ReadHeader` meets them
// all.
Json PackageImport::Document(const Json& parameters, const char* key) {
    auto document = ParseJson(parameters.at(key).get_ref<const std::string&>());
    if (!document) {
        throw Json::type_error::create(302, std::string(key) + " holds no JSON", &parameters);
    }
    return *std::move(document);
}

// A symbol that the package brought gets its new id. Any other id below `kRootSymbol` has no
// counterpart here and becomes `kNoSymbol`; the rest are the same on every device.
int PackageImport::LocalID(int id, const QHash<int, int>& newIDs) {
    return newIDs.value(id, id < kRootSymbol ? kNoSymbol : id);
}

// Empty unless the name leads to a regular file. The path is cleaned so that two spellings of one
// file compare equal in `SetNextPicture`.
QString PackageImport::UnpackedFile(const QString& name) {
    const auto path = JoinInside(WorkingFolder(), name);
    return path && QFileInfo(*path).isFile() ? QDir::cleanPath(*path) : QString();
}

void PackageImport::Import(const std::optional<ArchiveHeader>& header, FileFault fault) {
    if (!header || !Data::IsLoaded() || !ReadHeader(header->parameters)) {
        End(std::nullopt, fault);
        return;
    }
    header_ = *header;

    const int catalog = symbols_.empty() ? kNoSymbol : Data::AddPictogram(kRootSymbol);
    if (!AddContent(AddSymbols(catalog))) {
        Data::RemovePictogram(catalog);
        // The package itself is sound, and worth another try.
        request_.deletePckgWhenDone = false;
        End(std::nullopt);
        return;
    }
    // The symbols and the content are kept even if the program quits before the pictures are done.
    Data::Save();
    SetNextPicture();
}

bool PackageImport::ReadHeader(const Json& parameters) {
    try {
        const Json pictures = Document(parameters, package::kPictures);
        for (const Json& picture : Elements(pictures)) {
            pictureNames_.append(picture.get<QString>());
        }
        symbols_ = Document(parameters, package::kSymbols);
        for (const Json& record : Elements(symbols_)) {
            // Both results are dropped: a bad record has to throw here, inside the try block, and
            // not in `AddSymbols`, when data has already changed.
            std::ignore = RequireInt(Member(record, "id"));
            std::ignore = Pictogram(record);
        }
        const auto name = ReadContent(parameters);
        name_ = name.value_or(QString());
        return name.has_value();
    } catch (const Json::exception& error) {
        Log::Info(QString("The package cannot be used: ") + error.what());
        return false;
    }
}

QHash<int, int> PackageImport::AddSymbols(int catalogID) {
    const PictogramPtr catalog = Data::GetPictogram(catalogID);
    if (!catalog) {
        return {};
    }
    catalog->SetName(name_);

    QHash<int, int> newIDs;
    for (std::size_t i = 0; i < symbols_.size(); ++i) {
        Json& record = symbols_[i];
        const int oldID = RequireInt(record["id"]);
        // The first record with an id counts. With the ids 7, 7 and 9, the last still gets the
        // third picture name, since names go by position.
        if (newIDs.contains(oldID)) {
            continue;
        }
        // The sender's picture name may belong to another picture here.
        record["image"] = "";
        const int id = catalog->AddNewChild(record, QImage(), false);
        newIDs.insert(oldID, id);

        const QString pictureName = pictureNames_.value(static_cast<qsizetype>(i));
        Log::Info("IMPORTED IMAGE PATH: " + pictureName);
        if (const QString path = UnpackedFile(pictureName); !path.isEmpty()) {
            pictures_.append({id, path});
        }
    }
    return newIDs;
}

// One at a time, so that a large package never has all its pictures in memory.
void PackageImport::SetNextPicture() {
    if (pictures_.isEmpty()) {
        End(header_);
        return;
    }
    const PendingPicture next = pictures_.takeFirst();
    Async::OperationToDo(
        this, [path = next.path] { return ReadPicture(path); },
        [this, next](const QImage& picture) {
            // Looked up by id, since the symbol may be gone after the read. A picture that cannot
            // be decoded is passed over without failing the import.
            const PictogramPtr symbol = Data::GetPictogram(next.symbol);
            if (!symbol || picture.isNull()) {
                SetNextPicture();
                return;
            }
            // The file is moved into place, unless another symbol has yet to read it.
            const bool shared = std::ranges::count(pictures_, next.path, &PendingPicture::path) > 0;
            // When two symbols use one file, the first write gets no path and the second moves the
            // file. The queue goes on even if a write fails.
            OwnPictures::Write(
                this, *symbol, picture, [this](bool) { SetNextPicture(); }, shared ? QString() : next.path);
        });
}

// `result` is the header on success and empty on failure.
void PackageImport::End(const std::optional<ArchiveHeader>& result, FileFault fault) {
    IO::Remove({WorkingFolder(), request_.deletePckgWhenDone ? request_.packagePath : QString()});
    emit ended();
    request_.callback(result, fault);
}

}  // namespace ovra
