/*
 * Gathers what a table or a view needs on another device: a header of parameters and the files
 * that go with it. Both walk their entries and let one collector pick out the own symbols and
 * their pictures; a table adds its recordings. Documents go into the header as JSON text, which
 * the import parses again. File paths are relative to the content's folder, which is the data
 * folder for a table and the folder of own pictures for a view.
 */
#include "data/packages/PackageContent.h"

#include <QDir>

#include "data/Data.h"
#include "data/images/ImageUtility.h"
#include "data/packages/PackageKeys.h"
#include "framework/files/IO.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "settings/records/CommandView.h"
#include "settings/records/Recordings.h"

namespace ovra {
namespace {

/// The own symbols that a package carries, each once, in order of first use.
class OwnSymbols {
public:
    /// Picture paths will be relative to `folder`.
    explicit OwnSymbols(const QString& folder) : folder_(folder) {}

    void Add(int id) {
        const PictogramPtr symbol = Data::GetPictogram(id);
        // Standard symbols need no record, as their ids mean the same on the other device.
        if (!symbol || !symbol->IsCustom() || met_.contains(id)) {
            return;
        }
        met_.insert(id);
        records.push_back(symbol->GetJson(true, true));
        const QString name = symbol->GetImage();
        const auto picture = ImageUtility::GetBestImage(name, kImageSizes.back());
        // An empty path holds the place of a symbol without a picture, because the import pairs
        // records and pictures by position.
        pictures.append(picture ? folder_.relativeFilePath(ImageUtility::GetCustomImagePath(name, picture->size)) : "");
    }

    // Null until the first symbol turns it into an array.
    Json records;
    QStringList pictures;

private:
    QDir folder_;
    QSet<int> met_;
};

std::string AsParameter(const Json& json) {
    return WriteJson(json).toStdString();
}

// An empty list is written as null, not as an empty array.
std::string AsParameter(const QStringList& paths) {
    return AsParameter(paths.isEmpty() ? Json() : Json(paths));
}

}  // namespace

PackageContent PackageContent::OfTable(const CommandView& table) {
    const QString folder = Profile::Paths().data;
    OwnSymbols symbols(folder);
    QStringList audio;
    // An entry names its recording by the path inside the package: the one on this device would tell whoever
    // receives it the sender's folders and user name.
    CommandView sent = table;
    for (CommandPictogram& entry : sent.commands) {
        symbols.Add(entry.pictogramID);
        if (entry.HasRecording()) {
            // The same string goes into the list of files, so it must also lead to the recording
            // from the data folder.
            entry.audioPath = JoinPath(recordings::kFolderName, IO::GetFileName(entry.audioPath));
            audio.append(entry.audioPath);
        } else {
            // Whatever path is left in an entry without a recording is not sent either.
            entry.audioPath.clear();
        }
    }
    const Json parameters{{package::kTableName, table.name},
                          {package::kTable, AsParameter(sent.GetJson())},
                          {package::kPictures, AsParameter(symbols.pictures)},
                          {package::kRecordings, AsParameter(audio)},
                          {package::kSymbols, AsParameter(symbols.records)}};
    return {.header = {parameters}, .folder = folder, .files = symbols.pictures + audio};
}

PackageContent PackageContent::OfView(const DataReferenceTree& view) {
    const QString folder = ImageUtility::CustomImagesPath();
    OwnSymbols symbols(folder);
    for (const int id : view.References().Keys()) {
        symbols.Add(view.GetReference(id)->pictogramID);
    }
    const Json parameters{{package::kViewName, view.GetName()},
                          {package::kViewCategory, view.Category()},
                          {package::kView, AsParameter(view.GetJson())},
                          {package::kPictures, AsParameter(symbols.pictures)},
                          {package::kSymbols, AsParameter(symbols.records)}};
    return {.header = {parameters}, .folder = folder, .files = symbols.pictures};
}

}  // namespace ovra
