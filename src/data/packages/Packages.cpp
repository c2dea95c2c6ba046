/*
 * Packs a table or a view into an archive, and queues archives for import. An export guards its
 * callbacks, asks before it replaces a file, and collects the content once writing may start;
 * Archivizer::PackArchive then reports the result. An import becomes a TableImport or a ViewImport
 * in imports_, where the front one runs and its `ended` signal starts the next. The overloads with
 * a simpler callback wrap it and call the fuller ones.
 */
#include "data/packages/Packages.h"

#include "data/Data.h"
#include "data/packages/PackageContent.h"
#include "data/packages/TableImport.h"
#include "data/packages/ViewImport.h"
#include "framework/files/IO.h"
#include "framework/scene/Notices.h"
#include "framework/text/TextFormat.h"
#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"

namespace ovra {
namespace {

/// The callback as one that is always safe to call.
template <typename... Arguments>
std::function<void(Arguments...)> Guarded(const QObject* owner, std::function<void(Arguments...)> callback) {
    // Calling an empty std::function throws, and `progress` is empty by default, so the test sits
    // inside the wrapper and later code can call it unchecked.
    return WhileAlive(owner, [callback = std::move(callback)](const auto&... arguments) {
        if (callback) {
            callback(arguments...);
        }
    });
}

void AskBeforeOverwriting(const QString& path, bool alwaysOverwrite, const VoidMethod& write) {
    if (alwaysOverwrite || !QFileInfo::exists(path)) {
        write();
        return;
    }
    const QString question = TextTranslationModule::GetWord("Plik {0} już istnieje. Nadpisać?"_pl);
    // Bound to the Packages instance and not to the caller's owner, so the export can go ahead
    // even if the owner is gone by then.
    Notices::Instance()->AskYesNo(
        Fill(question, {IO::GetFileName(path)}), [] {}, WhileAlive(Packages::Instance(), write));
}

void Write(const PackageContent& content, const QString& path, const StringMethod& progress,
           const Packages::ExportMethod& callback) {
    Archivizer::PackArchive(Packages::Instance(), content.header, content.folder, content.files, path, progress,
                            callback);
}

// Returns exactly ImportMethod, which makes the forwarding call pick the overload that takes a
// reason instead of calling itself again.
Packages::ImportMethod WithoutReason(Packages::HeaderMethod callback) {
    return [callback = std::move(callback)](const std::optional<ArchiveHeader>& header, FileFault /*fault*/) {
        if (callback) {
            callback(header);
        }
    };
}

Packages::ExportMethod Succeeded(BoolMethod callback) {
    return [callback = std::move(callback)](const WriteResult& result) {
        if (callback) {
            callback(static_cast<bool>(result));
        }
    };
}

}  // namespace

void Packages::ExportCmdPackage(const QObject* owner, const CommandView& table, const QString& exportPath,
                                BoolMethod callback, StringMethod progress, bool alwaysOverwrite) {
    ExportCmdPackage(owner, table, exportPath, Succeeded(std::move(callback)), std::move(progress), alwaysOverwrite);
}

void Packages::ExportDrtPackage(const QObject* owner, const QString& drtID, const QString& exportPath,
                                BoolMethod callback, StringMethod progress, bool alwaysOverwrite) {
    ExportDrtPackage(owner, drtID, exportPath, Succeeded(std::move(callback)), std::move(progress), alwaysOverwrite);
}

void Packages::ExportCmdPackage(const QObject* owner, const CommandView& table, const QString& exportPath,
                                ExportMethod callback, StringMethod progress, bool alwaysOverwrite) {
    callback = Guarded(owner, callback);
    progress = Guarded(owner, progress);
    // The lambda copies `table`, so the package holds it as it was at the call, whatever changes
    // while the question is open.
    AskBeforeOverwriting(exportPath, alwaysOverwrite,
                         [=] { Write(PackageContent::OfTable(table), exportPath, progress, callback); });
}

void Packages::ExportDrtPackage(const QObject* owner, const QString& drtID, const QString& exportPath,
                                ExportMethod callback, StringMethod progress, bool alwaysOverwrite) {
    callback = Guarded(owner, callback);
    progress = Guarded(owner, progress);
    AskBeforeOverwriting(exportPath, alwaysOverwrite, [=] {
        // Looked up by id only now, since the view may have gone while the question was open; then
        // the callback gets a failure and nothing is written.
        const ViewPtr view = Data::GetView(drtID);
        if (!view) {
            callback(WriteFailure(exportPath, "There is no view " + drtID));
            return;
        }
        // Has to come before OfView, which reads this same view.
        view->ClearMissings();
        Write(PackageContent::OfView(*view), exportPath, progress, callback);
    });
}

void Packages::ImportCmdPackage(const QObject* owner, const QString& packagePath, HeaderMethod callback,
                                StringMethod progress, bool deletePckgWhenDone) {
    ImportCmdPackage(owner, packagePath, WithoutReason(std::move(callback)), std::move(progress), deletePckgWhenDone);
}

void Packages::ImportDrtPackage(const QObject* owner, const QString& packagePath, HeaderMethod callback,
                                StringMethod progress, bool deletePckgWhenDone) {
    ImportDrtPackage(owner, packagePath, WithoutReason(std::move(callback)), std::move(progress), deletePckgWhenDone);
}

void Packages::ImportCmdPackage(const QObject* owner, const QString& packagePath, ImportMethod callback,
                                StringMethod progress, bool deletePckgWhenDone) {
    Instance()->Enqueue(new TableImport(
        {packagePath, Guarded(owner, callback), Guarded(owner, progress), deletePckgWhenDone}, Instance()));
}

void Packages::ImportDrtPackage(const QObject* owner, const QString& packagePath, ImportMethod callback,
                                StringMethod progress, bool deletePckgWhenDone) {
    Instance()->Enqueue(new ViewImport(
        {packagePath, Guarded(owner, callback), Guarded(owner, progress), deletePckgWhenDone}, Instance()));
}

bool Packages::AppendToFile(const CommandView& table) {
    return UserConfig::SaveCommunicationTables(UserConfig::GetCommunicationTables() << table);
}

// On an empty queue, import A makes the size 1 and runs; B makes it 2 and waits until A's `ended`
// pops A and runs B. The handler pops whatever is in front, so an import must emit `ended` exactly
// once: without it the queue stalls, and a second one would drop the successor.
void Packages::Enqueue(PackageImport* import) {
    connect(import, &PackageImport::ended, this, [this] {
        // The signal comes from this very import, which must outlive the handler, so deleteLater
        // leaves the deletion to the event loop.
        imports_.front()->deleteLater();
        imports_.pop_front();
        if (!imports_.empty()) {
            imports_.front()->Run();
        }
    });
    // Queued before Run, because an import that ends within Run must already be at the front for
    // the handler.
    imports_.push_back(import);
    if (imports_.size() == 1) {
        import->Run();
    }
}

}  // namespace ovra
