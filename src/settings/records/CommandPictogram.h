#pragma once

#include "platform/Json.h"
#include "platform/Published.h"
#include "settings/records/IInitData.h"

namespace ovra {

/// One entry of a communication table: a symbol, the phrase to say and perhaps a recording of it.
class CommandPictogram : public IPictogramElement {
public:
    CommandPictogram() = default;
    CommandPictogram(int symbol, QString phrase) : command(std::move(phrase)), pictogramID(symbol) {}
    /// Throws a JSON error when the record is no entry.
    explicit CommandPictogram(const Json& record) { SetJson(record); }

    void SetJson(const Json& record);
    [[nodiscard]] Json GetJson() const;

    /// Ask this before `audioPath` is played, measured or deleted.
    [[nodiscard]] bool HasRecording() const;

    [[nodiscard]] int GetPictogramID() const override { return pictogramID; }
    [[nodiscard]] int GetReferenceID() const override { return kNoReference; }
    [[nodiscard]] bool IsPictogram() const override { return true; }
    [[nodiscard]] InitEntries GetChildrenInits(bool onlyVisible) const override;
    /// The position in the table on show; -1 when it is not in that table.
    [[nodiscard]] int GetID() const override;
    /// The symbol's name, not the phrase.
    [[nodiscard]] QString GetName() const override;

    QString command;
    int pictogramID = 0;
    QString audioPath;
};

/// The table on show, which the tables screen implements.
class ShownTable : public Published<ShownTable> {
public:
    virtual ~ShownTable() = default;

    /// -1 for an entry of another table.
    [[nodiscard]] virtual int PositionOf(const CommandPictogram& entry) const = 0;
};

}  // namespace ovra
