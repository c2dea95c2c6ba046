#pragma once

#include <QHash>

#include "framework/archive/Archivizer.h"

namespace ovra {

/// One import, as far as tables and views have it in common: unpacking, the own symbols and their pictures, and the
/// clean-up. A package comes from someone else, so all of its header is read before anything is added.
class PackageImport : public QObject {
    Q_OBJECT

public:
    struct Request {
        QString packagePath;
        Archivizer::UnpackMethod callback;
        StringMethod progress;
        bool deletePckgWhenDone = false;
    };

    PackageImport(Request request, QObject* parent) : QObject(parent), request_(std::move(request)) {}

    void Run();

signals:
    /// The working folder is free again.
    void ended();

protected:
    /// Reads the table or the view and changes nothing. Answers the package's name, or none, or throws a JSON error,
    /// when it cannot be used.
    [[nodiscard]] virtual std::optional<QString> ReadContent(const Json& parameters) = 0;
    /// Adds the table or the view; `newIDs` maps the package's own symbols to this device's. False when it could not
    /// be stored.
    [[nodiscard]] virtual bool AddContent(const QHash<int, int>& newIDs) = 0;

    /// The document that a parameter holds as text. Throws a JSON error when there is none.
    [[nodiscard]] static Json Document(const Json& parameters, const char* key);
    /// This device's id for a symbol of the package. An own symbol that stayed behind has none: its id means another
    /// word here.
    [[nodiscard]] static int LocalID(int id, const QHash<int, int>& newIDs);
    /// The unpacked file that the package names; empty when it has no such file.
    [[nodiscard]] static QString UnpackedFile(const QString& name);

private:
    struct PendingPicture {
        int symbol = 0;
        QString path;
    };

    void Import(const std::optional<ArchiveHeader>& header, FileFault fault);
    [[nodiscard]] bool ReadHeader(const Json& parameters);
    [[nodiscard]] QHash<int, int> AddSymbols(int catalogID);
    void SetNextPicture();
    void End(const std::optional<ArchiveHeader>& result, FileFault fault = FileFault::None);

    Request request_;
    ArchiveHeader header_;
    QString name_;
    Json symbols_;
    QStringList pictureNames_;
    QList<PendingPicture> pictures_;
};

}  // namespace ovra
