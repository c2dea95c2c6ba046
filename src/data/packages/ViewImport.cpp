/*
 * Checks a view's record in ReadContent, keeps it in the fields, and builds the view from it in
 * AddContent, once the new symbol ids are known.
 */
#include "data/packages/ViewImport.h"

#include "data/Data.h"
#include "data/packages/PackageKeys.h"

namespace ovra {

std::optional<QString> ViewImport::ReadContent(const Json& parameters) {
    record_ = Document(parameters, package::kView);
    viewName_ = parameters.at(package::kViewName).get<QString>();
    category_ = AsText(Member(parameters, package::kViewCategory)).value_or(kDefaultViewCategory);
    // A trial build whose result is dropped: it tells whether the record makes a view before
    // anything is added.
    const bool isView = DataReferenceTree::FromJson(record_, viewName_, false) != nullptr;
    return isView ? std::optional(viewName_) : std::nullopt;
}

bool ViewImport::AddContent(const QHash<int, int>& newIDs) {
    // An own symbol that stayed behind would be taken for one of this device's.
    if (const auto avatar = AsInt(Member(record_, "AvatarID")); avatar && *avatar < kRootSymbol) {
        record_["AvatarID"] = newIDs.value(*avatar, kRootSymbol);
    }
    const ViewPtr view = Data::GetCustomData().AddNewView(record_, viewName_, category_, false);
    if (!view) {
        return false;
    }
    for (const int id : view->References().Keys()) {
        // A reference into the view, so the assignment below changes the view itself.
        int& symbol = view->GetReference(id)->pictogramID;
        symbol = LocalID(symbol, newIDs);
    }
    // Saved after the loop, as the view still carries the package's symbol ids until then.
    view->Save();
    return true;
}

}  // namespace ovra
