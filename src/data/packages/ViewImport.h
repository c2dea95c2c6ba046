/*
 * Holds one view between reading and adding: ReadContent fills the three fields, and AddContent
 * builds the view from them.
 */
#pragma once

#include "data/packages/PackageImport.h"

namespace ovra {

/// The import of a view.
class ViewImport final : public PackageImport {
public:
    using PackageImport::PackageImport;

private:
    std::optional<QString> ReadContent(const Json& parameters) override;
    bool AddContent(const QHash<int, int>& newIDs) override;

    Json record_;
    QString viewName_;
    QString category_;
};

}  // namespace ovra
