/*
 * Reads a communication table and its recording names, then moves the recordings out of the
 * unpacked package and stores the table with this device's ids and paths. ReadContent fills table_
 * and recordingNames_, which AddContent relies on, so it has to run first. Bare file names link
 * the two: an entry with "rec/a.wav" finds its new path under "a.wav".
 */
#include "data/packages/TableImport.h"

#include "data/packages/PackageKeys.h"
#include "data/packages/Packages.h"
#include "framework/files/IO.h"
#include "framework/files/JsonRecords.h"
#include "settings/records/Recordings.h"

namespace ovra {

std::optional<QString> TableImport::ReadContent(const Json& parameters) {
    table_ = CommandView(Document(parameters, package::kTable));
    const Json names = Document(parameters, package::kRecordings);
    for (const Json& name : Elements(names)) {
        recordingNames_.append(name.get<QString>());
    }
    return AsText(Member(parameters, package::kTableName));
}

bool TableImport::AddContent(const QHash<int, int>& newIDs) {
    const QHash<QString, QString> newPaths = KeepRecordings();
    for (CommandPictogram& entry : table_.commands) {
        entry.pictogramID = LocalID(entry.pictogramID, newIDs);
        // A path from another device could name any file on this one, so it is never kept.
        entry.audioPath = newPaths.value(IO::GetFileName(entry.audioPath));
    }

    // The recordings have been moved by now, so a refused table would leave them behind with no
    // entry pointing to them.
    if (!Packages::Instance()->addTable(table_)) {
        IO::Remove(newPaths.values());
        return false;
    }
    return true;
}

QHash<QString, QString> TableImport::KeepRecordings() const {
    QHash<QString, QString> newPaths;
    for (const QString& name : recordingNames_) {
        const QString fileName = IO::GetFileName(name);
        const QString newPath = recordings::NewPath();
        try {
            // The first of two equal file names wins; the second is not moved.
            if (!newPaths.contains(fileName) && IO::MoveFile(UnpackedFile(name), newPath)) {
                newPaths.insert(fileName, newPath);
            }
        } catch (const FileError& error) {
            // A failed move costs that recording alone; the loop goes on with the rest.
            IO::Report(error.Failure(), FileFailure::Step::Move);
        }
    }
    return newPaths;
}

}  // namespace ovra
