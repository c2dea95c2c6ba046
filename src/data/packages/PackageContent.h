#pragma once

#include "platform/nrbf/Nrbf.h"

namespace ovra {

class CommandView;
class DataReferenceTree;

/// What goes into a package. Standard symbols travel as ids, since every device has the same database.
struct PackageContent {
    [[nodiscard]] static PackageContent OfTable(const CommandView& table);
    [[nodiscard]] static PackageContent OfView(const DataReferenceTree& view);

    ArchiveHeader header;
    QString folder;
    /// Relative to `folder`.
    QStringList files;
};

}  // namespace ovra
