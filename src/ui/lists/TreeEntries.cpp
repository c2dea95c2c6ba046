/*
 * Builds tree entries from JSON and numbers each one as it is made.
 */
#include "ui/lists/TreeEntries.h"

namespace ovra {
namespace {

int NextID() {
    static int counter = 0;
    return counter++;
}

}  // namespace

CustomHI::CustomHI(QString name, InitEntries children, QString customTemplate, QVariant data)
    : id_(NextID()),
      name_(std::move(name)),
      children_(std::move(children)),
      customTemplate_(std::move(customTemplate)),
      data_(std::move(data)) {}

InitEntries EntriesOfJsonTree(const Json& node) {
    const Json& children = Member(node, "children");
    // A node without a list of children is a leaf, which ends the recursion.
    if (!children.is_array()) {
        return {};
    }
    InitEntries entries;
    for (const Json& child : children) {
        if (!child.is_null()) {
            const QString name = AsText(Member(child, "name")).value_or(QString());
            // The children are built before their parent, so they get the lower ids. A missing
            // name leaves it empty, and the id is shown instead.
            entries.append(std::make_shared<CustomHI>(name, EntriesOfJsonTree(child)));
        }
    }
    return entries;
}

}  // namespace ovra
