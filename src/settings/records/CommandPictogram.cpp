/*
 * Stores and restores a table entry as JSON, and answers questions about its symbol and position
 * by asking SymbolLookup and ShownTable at each call. Either may be absent, which gives an empty
 * result or -1.
 */
#include "settings/records/CommandPictogram.h"

#include "framework/files/JsonRecords.h"
#include "settings/records/Recordings.h"
#include "settings/records/SymbolLookup.h"

namespace ovra {
namespace {

std::shared_ptr<IInitData> FindSymbol(int id) {
    return SymbolLookup::Instance() != nullptr ? SymbolLookup::Instance()->FindSymbol(id) : nullptr;
}

}  // namespace

void CommandPictogram::SetJson(const Json& record) {
    // Filled apart from this object, so that when RequireInt throws, the entry keeps its former
    // values.
    CommandPictogram read;
    ReadField(record, "command", read.command);
    read.pictogramID = RequireInt(Member(record, "pictogramID"));
    ReadField(record, "audioPath", read.audioPath);
    *this = read;
}

Json CommandPictogram::GetJson() const {
    return {{"pictogramID", pictogramID}, {"command", command}, {"audioPath", audioPath}};
}

bool CommandPictogram::HasRecording() const {
    return recordings::Exists(audioPath);
}

InitEntries CommandPictogram::GetChildrenInits(bool onlyVisible) const {
    const auto symbol = FindSymbol(pictogramID);
    return symbol ? symbol->GetChildrenInits(onlyVisible) : InitEntries();
}

// The position is not part of the record, so GetJson leaves it out.
int CommandPictogram::GetID() const {
    return ShownTable::Instance() != nullptr ? ShownTable::Instance()->PositionOf(*this) : -1;
}

QString CommandPictogram::GetName() const {
    const auto symbol = FindSymbol(pictogramID);
    return symbol ? symbol->GetName() : QString();
}

}  // namespace ovra
