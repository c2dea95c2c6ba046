#pragma once

#include <QVariant>

#include "platform/Json.h"
#include "settings/records/IInitData.h"

// The entries that the tree list brings along, for trees that are not made of symbols.
namespace ovra {

/// A named node, which may bring a QML file of its own to be drawn with.
class CustomHI final : public IInitData {
public:
    explicit CustomHI(QString name, InitEntries children = {}, QString customTemplate = {}, QVariant data = {});

    [[nodiscard]] InitEntries GetChildrenInits(bool /*onlyVisible*/) const override { return children_; }
    /// Unique within the run.
    [[nodiscard]] int GetID() const override { return id_; }
    /// Its id when it has no name.
    [[nodiscard]] QString GetName() const override { return name_.isEmpty() ? QString::number(id_) : name_; }

    [[nodiscard]] const QString& CustomTemplate() const { return customTemplate_; }
    /// The template gets it as its property `value`.
    [[nodiscard]] const QVariant& Value() const { return data_; }

private:
    int id_;
    QString name_;
    InitEntries children_;
    QString customTemplate_;
    QVariant data_;
};

/// The children of a JSON node, whose own nodes have a "name" and may have "children".
[[nodiscard]] InitEntries EntriesOfJsonTree(const Json& node);

}  // namespace ovra
