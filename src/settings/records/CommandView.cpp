/*
 * Turns communication tables into JSON and back, and works out how many bytes sharing one takes.
 * ReadTables parses a file into tables with all their entries, and LoadTables runs it and then
 * drops the entries whose symbol is gone. GetSize measures the text of GetJson and adds the
 * recordings and pictures on top.
 */
#include "settings/records/CommandView.h"

#include <QFileInfo>
#include <QSet>

#include "framework/files/IO.h"
#include "framework/files/JsonRecords.h"
#include "settings/records/SymbolLookup.h"

namespace ovra {

CommandView::CommandView(const Json& record) : name(record.at("name").get<QString>()) {
    for (const Json& entry : Elements(record.at("commands"))) {
        commands.emplace_back(entry);
    }
}

Json CommandView::GetJson() const {
    return {{"name", name}, {"commands", GetJSON(commands)}};
}

qint64 CommandView::GetSize() const {
    qint64 size = QString::fromUtf8(WriteJson(GetJson())).size();
    // A set, so a symbol that three entries share adds its picture once, while recordings are
    // added entry by entry.
    QSet<int> symbols;
    for (const CommandPictogram& entry : commands) {
        symbols.insert(entry.pictogramID);
        size += entry.HasRecording() ? QFileInfo(entry.audioPath).size() : 0;
    }
    if (const SymbolLookup* lookup = SymbolLookup::Instance()) {
        for (const int id : std::as_const(symbols)) {
            size += lookup->OwnPictureSize(id);
        }
    }
    return size;
}

QList<CommandView> ReadTables(const QString& path) {
    QList<CommandView> tables;
    IO::LoadUserJson(path, [&tables](const Json& records) {
        // Filled apart from the result: a record that throws halfway leaves the result empty, not
        // half a file.
        QList<CommandView> read;
        for (const Json& record : Elements(records)) {
            read.emplace_back(record);
        }
        tables = read;
        return true;
    });
    return tables;
}

QList<CommandView> LoadTables(const QString& path) {
    QList<CommandView> tables = ReadTables(path);
    for (CommandView& table : tables) {
        table.commands.removeIf([](const CommandPictogram& entry) { return IsSymbolGone(entry.pictogramID); });
    }
    return tables;
}

bool SaveTables(const QString& path, const QList<CommandView>& tables) {
    return IO::SaveJson(path, GetJSON(tables));
}

}  // namespace ovra
