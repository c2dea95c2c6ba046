/*
 * Sends resources to the cloud and brings them back onto the device. An upload is checked against
 * the limits, including the space last given to SetCloudSpace, and then handed to
 * CommunityMethods. A download first asks the user, then takes a route by kind: tables and
 * structures arrive as a package or a structure file, symbols as several files that are gathered
 * before the import. Requests and package imports finish later, so their handlers carry the
 * callback and the busy messages with them. The callback's bool tells whether the resource was
 * really added or sent.
 */
#include "web/community/ResourceTransfers.h"

#include <QFile>

#include "data/Data.h"
#include "data/packages/Packages.h"
#include "framework/files/IO.h"
#include "framework/net/ServerManager.h"
#include "framework/pictures/Raster.h"
#include "framework/text/TextFormat.h"
#include "platform/Log.h"
#include "platform/Profile.h"
#include "platform/nrbf/Nrbf.h"
#include "settings/TextTranslationModule.h"
#include "settings/UserConfig.h"
#include "settings/language/Lang.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/LoadBar.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "web/community/CommunityMethods.h"

namespace ovra {

/// The messages that one transfer put on the busy bar. They go when it ends, however it ends: an aborted request
/// drops its callbacks, and with them the last hold on this.
class BusyMessages {
public:
    BusyMessages() = default;
    // Not copyable, as each copy's destructor would stop the same messages again.
    BusyMessages(const BusyMessages&) = delete;
    BusyMessages& operator=(const BusyMessages&) = delete;
    ~BusyMessages() { Stop(); }

    void Run(const QString& message) {
        LoadBar::Run(message);
        messages_.append(message);
    }
    void Log(const QString& message) {
        LoadBar::LogOperation(message);
        messages_.append(message);
    }
    void Stop() {
        // The same text may have been logged several times, but is stopped once: "A", "B", "A"
        // stops "A" and "B".
        messages_.removeDuplicates();
        // The member is emptied before the loop, so when the destructor follows an explicit Stop
        // it finds nothing left to do.
        for (const QString& message : std::exchange(messages_, {})) {
            // Asked for each message, as the bar may already be gone when the last hold on this
            // object is dropped.
            if (LoadBar::Instance()) {
                LoadBar::Stop(message);
            }
        }
    }

private:
    QStringList messages_;
};

namespace {

struct KindTexts {
    QString question;
    QString failure;
};

KindTexts TextsOf(CloudResourceType type) {
    switch (type) {
        case CloudResourceType::Table:
            return {"Pobrać tablicę komunikacyjną z serwera?"_pl, "Nie udało się pobrać tablicy."_pl};
        case CloudResourceType::Structure:
            return {"Pobrać strukturę wyrażeń z serwera?"_pl, "Nie udało się pobrać książki."_pl};
        case CloudResourceType::Task:
            return {"Pobrać szablon zadania z serwera?"_pl, "Nie dodano szablonu zadania."_pl};
        case CloudResourceType::Symbol:
            return {"Pobrać piktogram z serwera?"_pl, "Nie udało się pobrać piktogramu."_pl};
    }
    // Reached only by a value outside the four kinds, which gets empty texts.
    return {};
}

constexpr qint64 kMegabyte = 1024 * 1024;

/// Why a package that unpacks past the ceiling was not taken.
QString TooLargeText() {
    return "Po rozpakowaniu paczka zajęłaby ponad {0}, więcej, niż może mieć jakakolwiek tablica czy książka, więc niczego nie dodano."_pl;
}

QString FileUrl(const ResourceFile& file) {
    return UserConfig::ServerURL() + file.url;
}

/// The JSON that a structure file holds as one string.
std::optional<Json> JsonOfStructure(const QByteArray& bytes) {
    // Two steps that can each fail: unwrapping the string from its binary record, then parsing it
    // as JSON. Either failure gives none, so callers have one case to check.
    const std::optional<QString> text = nrbf::Decode<QString>(bytes);
    return text ? ParseJson(text->toUtf8()) : std::nullopt;
}

void Call(const BoolMethod& callback, bool added) {
    if (callback) {
        callback(added);
    }
}

}  // namespace

void ResourceTransfers::SetCloudSpace(double maxSpace, double usedSpace) {
    maxSpace_ = maxSpace;
    usedSpace_ = usedSpace;
}

bool ResourceTransfers::HasRoomFor(double size) const {
    // Filling the space exactly is allowed: with 100 in all and 90 used, a size of 10 passes, as
    // 100 < 100 is false, and 11 is refused. The message is shown here, so callers just return.
    if (maxSpace_ < usedSpace_ + size) {
        Information::Create("Uwaga!"_pl, "Brak wolnego miejsca w chmurze."_pl);
        return false;
    }
    return true;
}

void ResourceTransfers::SendResourceToServer(const QString& name, const QString& description, int type,
                                             const QByteArray& file, const QString& fileName, const QString& fileType,
                                             BoolMethod resultCallback, double size) {
    // A size equal to the limit is refused too. This is tested before the room, so the user sees
    // one message at most. When either test refuses, nothing is sent and the callback is not
    // called.
    if (size >= kLargestSingleUpload) {
        Information::Create("Uwaga!"_pl, "Zasób jest za duży do wysłania (max. 10 MB)."_pl);
        return;
    }
    if (!HasRoomFor(size)) {
        return;
    }
    // A failed transfer has no answer code, so IsDone is false and the callback hears false, just
    // as for a refusal by the service.
    CommunityMethods::AddSingleResource(
        this, name, description, type, file, fileName, fileType, qint64(size),
        [callback = std::move(resultCallback)](const CommunityReply& reply) { Call(callback, reply.IsDone()); });
}

void ResourceTransfers::SendResourceToServer(const QString& name, const QString& description, int type,
                                             const QList<ResourceFileServer>& files, BoolMethod resultCallback,
                                             double size) {
    // Only the room is tested here; the ceiling for a single upload does not apply to a list of
    // files.
    if (!HasRoomFor(size)) {
        return;
    }
    CommunityMethods::AddComplexResource(
        this, name, description, type, files, qint64(size),
        [callback = std::move(resultCallback)](const CommunityReply& reply) { Call(callback, reply.IsDone()); });
}

void ResourceTransfers::DownloadResourceFromServer(const ServerResource& resource, BoolMethod callback) {
    const std::optional<CloudResourceType> type = resource.Type();
    if (!type) {
        return;
    }
    // The user answers later, when the caller's resource may be gone, so the closure holds its own
    // copy.
    PopUpYesNo::Create(TextsOf(*type).question, {},
                       WhileAlive(this, [this, resource, type = *type, callback = std::move(callback)] {
                           // The routes below rely on this test. Packages and tasks take the first
                           // file without looking, and a symbol without files would start no
                           // request, so its callback would never be called.
                           if (resource.files.isEmpty()) {
                               Call(callback, false);
                           } else {
                               Download(resource, type, callback);
                           }
                       }));
}

void ResourceTransfers::Download(const ServerResource& resource, CloudResourceType type, const BoolMethod& callback) {
    switch (type) {
        case CloudResourceType::Table:
        case CloudResourceType::Structure:
            DownloadPackage(resource, type, callback);
            return;
        case CloudResourceType::Task:
            DownloadTask(resource, callback);
            return;
        case CloudResourceType::Symbol:
            DownloadSymbol(resource, callback);
            return;
    }
}

// Tables and structures have separate fixed names, so a table and a structure downloaded at the
// same time do not overwrite each other's package.
QString ResourceTransfers::TablePackagePath() {
    return Profile::DataPath("tempTableDownload.gzip");
}

QString ResourceTransfers::StructurePackagePath() {
    return Profile::DataPath("tempBookDownload.gzip");
}

void ResourceTransfers::DownloadPackage(const ServerResource& resource, CloudResourceType type,
                                        const BoolMethod& callback) {
    // Shared by the handlers of the download and the import, so the messages stay on the bar until
    // the last of them lets go or Stop is called.
    auto busy = std::make_shared<BusyMessages>();
    busy->Run(FirstUpper(Lang::Get("importing")));
    // Only the first file counts for a table or a structure; its type decides below between a
    // package and a plain structure file.
    const ResourceFile first = resource.files.constFirst();
    // What could not be taken is of no use later, and a friend's file is not kept on the disk.
    const BoolMethod taken = [callback, url = FileUrl(first)](bool added) {
        if (!added) {
            ServerManager::Forget(url);
        }
        Call(callback, added);
    };
    const auto arrived = [this, busy, resource, type, first, callback = taken](bool success, const QByteArray& bytes) {
        if (!success) {
            // Stopped before the message opens, so the bar does not stay busy behind it.
            busy->Stop();
            // Without a word the user could not tell a lost connection from a tap that did nothing.
            Information::Create("Błąd"_pl, TextsOf(type).failure);
            Call(callback, false);
        } else if (first.type == int(CloudFileType::Package)) {
            // The import goes on after this handler returns, so it takes over the busy messages. A
            // plain structure file is read at once, which is why the other branch stops them
            // first.
            ImportPackage(type, bytes, busy, callback);
        } else {
            busy->Stop();
            ImportStructureFile(resource, type, bytes, callback);
        }
    };
    ServerManager::GetBytesFromServer(this, FileUrl(first), arrived, {.collection = kCloudCollection});
}

void ResourceTransfers::ImportPackage(CloudResourceType type, const QByteArray& bytes,
                                      const std::shared_ptr<BusyMessages>& busy, const BoolMethod& callback) {
    const bool table = type == CloudResourceType::Table;
    const QString package = table ? TablePackagePath() : StructurePackagePath();
    if (table) {
        Log::Info("Writing bytes as gzip");
    }
    // The importers read from a path, not from memory, so the bytes have to be on the disk before
    // either is called.
    if (!IO::SaveToFile(package, bytes)) {
        busy->Stop();
        Call(callback, false);
        return;
    }
    // Each part's text is remembered in `busy` as well as shown, so that Stop can take it off the
    // bar again.
    const auto progress = [busy](const QString& part) { busy->Log(part); };
    const auto done = [busy, package, callback, failure = TextsOf(type).failure](
                          const std::optional<ArchiveHeader>& header, FileFault fault) {
        busy->Stop();
        // A header is the sign that the import succeeded, and it also decides what the callback
        // hears. The fault matters only without one.
        if (header) {
            QFile::remove(package);
        } else if (fault == FileFault::TooLarge) {
            // Given in units of 1024 * 1024 bytes: a ceiling of 209715200 bytes would read "200
            // MB".
            const QString most = QString::number(Packages::kMostUnpacked / kMegabyte) + " MB";
            // The two sentences are looked up one by one, and the number is filled in after the
            // lookup, because the text being looked up still holds the {0}.
            Information::Create("Błąd"_pl, TextTranslationModule::GetWord(failure) + u'\n' +
                                               Fill(TextTranslationModule::GetWord(TooLargeText()), {most}));
        } else {
            Information::Create("Błąd"_pl, failure);
        }
        Call(callback, header.has_value());
    };
    // A package that could not be read is of no use, and one from outside is never kept.
    if (table) {
        Packages::ImportCmdPackage(this, package, Packages::ImportMethod(done), progress, true);
    } else {
        Packages::ImportDrtPackage(this, package, Packages::ImportMethod(done), progress, true);
    }
}

void ResourceTransfers::ImportStructureFile(const ServerResource& resource, CloudResourceType type,
                                            const QByteArray& bytes, const BoolMethod& callback) {
    const std::optional<Json> json = JsonOfStructure(bytes);
    bool added = false;
    try {
        // Both ways of adding stay inside the try: if one throws on malformed content, `added` is
        // still false and the user gets the usual failure message.
        if (json && type == CloudResourceType::Table) {
            added = Packages::Instance()->addTable(CommandView(*json));
        } else if (json) {
            const QStringList categories = Data::GetViewsCategories();
            // The new view goes into the first category. The emptiness test has to come first, as
            // constFirst must not be called on an empty list.
            added = !categories.isEmpty() && Data::AddNewView(*json, resource.name, categories.constFirst());
        }
    } catch (const std::exception& error) {
        // A structure file from the service is outside input; a record that is no table is a failed download.
        Log::Info(QString("The structure file could not be read: ") + error.what());
    }
    if (!added) {
        Information::Create("Błąd"_pl, TextsOf(type).failure);
    }
    Call(callback, added);
}

void ResourceTransfers::DownloadTask(const ServerResource& resource, const BoolMethod& callback) {
    const auto arrived = [callback](bool success, const QByteArray& bytes) {
        if (success) {
            Log::Info(nrbf::Decode<QString>(bytes).value_or(QString()));
        } else {
            Log::Info("error");
        }
        // Task templates are not taken from the cloud, so the user hears that nothing was added.
        Information::Create("Uwaga"_pl, TextsOf(CloudResourceType::Task).failure);
        Call(callback, false);
    };
    ServerManager::GetBytesFromServer(this, FileUrl(resource.files.constFirst()), arrived,
                                      {.collection = kCloudCollection});
}

void ResourceTransfers::DownloadSymbol(const ServerResource& resource, const BoolMethod& callback) {
    // Counts the answers still awaited, starting at the number of files. All the handlers share
    // it, so the files may arrive in any order.
    auto collected = std::make_shared<ResourcesComplex>(int(resource.files.size()));
    for (const ResourceFile& file : resource.files) {
        const auto arrived = [collected, type = file.type, callback](bool success, const QByteArray& bytes) {
            if (!success) {
                Log::Info("error");
            } else if (type == int(CloudFileType::FullPicture)) {
                // "full" and "exec" are the keys that ImportSymbol looks for, so they have to be
                // changed in both places. A file of another type is counted but not kept.
                collected->Add("full", bytes);
            } else if (type == int(CloudFileType::Structure)) {
                collected->Add("exec", bytes);
            }
            // Each answer lowers the count, whether it failed or not: with three files it goes 2,
            // 1, 0, and the last one starts the import. A path that skipped this would leave the
            // count above 0, and the callback would never be called.
            if (--collected->amount == 0) {
                ImportSymbol(*collected, callback);
            }
        };
        ServerManager::GetBytesFromServer(this, FileUrl(file), arrived, {.collection = kCloudCollection});
    }
}

void ResourceTransfers::ImportSymbol(const ResourcesComplex& collected, const BoolMethod& callback) {
    bool added = false;
    // A file that failed to arrive shows up here as a missing key, so a symbol is added only with
    // both its picture and its structure.
    if (collected.objects.contains("exec") && collected.objects.contains("full")) {
        // A friend's file, which becomes a picture of this device that can be shared on.
        const QImage picture = ReadRaster(collected.objects.value("full")).convertToFormat(QImage::Format_RGBA8888);
        const std::optional<Json> json = JsonOfStructure(collected.objects.value("exec"));
        const PictogramPtr root = Data::GetPictogram(kRootSymbol);
        // An unreadable picture is a null image, and `json` has to be tested before it is
        // dereferenced. The root is needed because the new symbol becomes its child.
        if (!picture.isNull() && json && json->is_object() && root) {
            // The returned id only serves to tell success: kNoSymbol means that no child was made.
            added = root->AddNewChild(*json, picture, true) != kNoSymbol;
        }
    }
    Log::Info(added ? "Pictogram Added" : "not enough data");
    if (!added) {
        Information::Create("Błąd"_pl, TextsOf(CloudResourceType::Symbol).failure);
    }
    Call(callback, added);
}

}  // namespace ovra
