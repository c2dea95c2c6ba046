#pragma once

#include "settings/records/CommandPictogram.h"

namespace ovra {

/// A communication table: a named, ordered list of ready phrases.
class CommandView : public IInitData {
public:
    CommandView() = default;
    /// Keeps the entries of unknown symbols. Throws a JSON error when the record is no table.
    explicit CommandView(const Json& record);

    [[nodiscard]] Json GetJson() const;
    /// The bytes needed to share the table: its record, its recordings and the pictures of own symbols.
    [[nodiscard]] qint64 GetSize() const;

    [[nodiscard]] InitEntries GetChildrenInits(bool /*onlyVisible*/) const override { return {}; }
    [[nodiscard]] int GetID() const override { return myID; }
    [[nodiscard]] QString GetName() const override { return name; }

    /// The position in the list that the user chooses from. It is not stored.
    int myID = 0;
    QString name;
    QList<CommandPictogram> commands;
};

/// The tables of a file. A damaged file is set aside and gives none.
[[nodiscard]] QList<CommandView> ReadTables(const QString& path);
/// The same, without the entries of symbols that are gone.
[[nodiscard]] QList<CommandView> LoadTables(const QString& path);
bool SaveTables(const QString& path, const QList<CommandView>& tables);

}  // namespace ovra
