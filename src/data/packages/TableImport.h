#pragma once

#include "data/packages/PackageImport.h"
#include "settings/records/CommandView.h"

namespace ovra {

/// The import of a communication table and its recordings.
class TableImport final : public PackageImport {
public:
    using PackageImport::PackageImport;

private:
    std::optional<QString> ReadContent(const Json& parameters) override;
    bool AddContent(const QHash<int, int>& newIDs) override;
    /// Moves the recordings out of the package. Answers their new paths by their old file names.
    [[nodiscard]] QHash<QString, QString> KeepRecordings() const;

    CommandView table_;
    QStringList recordingNames_;
};

}  // namespace ovra
