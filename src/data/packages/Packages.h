#pragma once

#include <deque>

#include "framework/archive/Archivizer.h"
#include "platform/Published.h"
#include "settings/records/CommandView.h"

namespace ovra {

class PackageImport;

/// Carries one communication table or one view to another device, with the own symbols, pictures and recordings that it
/// needs. A package's name must end in ".gzip". The work goes on when `owner` dies; only the callbacks end with it.
class Packages : public QObject, public Published<Packages> {
public:
    /// Gets the package's header, or none when nothing was imported.
    using HeaderMethod = Archivizer::HeaderMethod;
    /// The same, and why nothing was: `FileFault::TooLarge` for a package that unpacks past `mostUnpacked`, the
    /// disk's fault when it would not take the files, else `FileFault::None`.
    using ImportMethod = Archivizer::UnpackMethod;

    /// What a package may unpack to: its pictures and recordings at their largest come nowhere near it.
    static constexpr qint64 kMostUnpacked = qint64{256} * 1024 * 1024;
    /// Learns why the package could not be written, or nothing on success.
    using ExportMethod = Archivizer::PackMethod;

    /// An existing file is replaced only with `alwaysOverwrite` or the user's consent. Without it, there is no
    /// callback.
    static void ExportCmdPackage(const QObject* owner, const CommandView& table, const QString& exportPath,
                                 BoolMethod callback, StringMethod progress = {}, bool alwaysOverwrite = false);
    static void ExportDrtPackage(const QObject* owner, const QString& drtID, const QString& exportPath,
                                 BoolMethod callback, StringMethod progress = {}, bool alwaysOverwrite = false);
    /// The same, for a caller that tells the user why a package could not be written.
    static void ExportCmdPackage(const QObject* owner, const CommandView& table, const QString& exportPath,
                                 ExportMethod callback, StringMethod progress = {}, bool alwaysOverwrite = false);
    static void ExportDrtPackage(const QObject* owner, const QString& drtID, const QString& exportPath,
                                 ExportMethod callback, StringMethod progress = {}, bool alwaysOverwrite = false);

    /// The package's own symbols become new ones of this device, in a catalog named after it.
    static void ImportCmdPackage(const QObject* owner, const QString& packagePath, HeaderMethod callback,
                                 StringMethod progress = {}, bool deletePckgWhenDone = false);
    static void ImportDrtPackage(const QObject* owner, const QString& packagePath, HeaderMethod callback,
                                 StringMethod progress = {}, bool deletePckgWhenDone = false);
    static void ImportCmdPackage(const QObject* owner, const QString& packagePath, ImportMethod callback,
                                 StringMethod progress = {}, bool deletePckgWhenDone = false);
    static void ImportDrtPackage(const QObject* owner, const QString& packagePath, ImportMethod callback,
                                 StringMethod progress = {}, bool deletePckgWhenDone = false);

    /// Adds an imported table to the user's, and answers whether it was taken. Whoever holds the tables in memory puts
    /// its own way here, or its next save would drop the new table.
    std::function<bool(const CommandView&)> addTable = AppendToFile;
    /// Unpacking stops past this many bytes, and nothing is imported.
    qint64 mostUnpacked = kMostUnpacked;

private:
    static bool AppendToFile(const CommandView& table);

    void Enqueue(PackageImport* import);

    /// They share one working folder, so only the first one runs.
    std::deque<PackageImport*> imports_;
};

}  // namespace ovra
