/*
 * Builds the JSON records that the resource methods answer and does the bookkeeping of the cloud
 * space. A list query gives ids, and each id is then read again as a full record with its grades
 * and files. The space is counted afresh from holdings and messages at each question, so there is
 * no running total to keep in step.
 */
#include "service/Records.h"

namespace ovra::service {

QByteArray Dump(const Json& json) {
    // The handler puts a replacement character for invalid UTF-8, where the default one would
    // throw.
    return QByteArray::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json ResourceRecord(Database& database, const QString& id) {
    const QList<QStringList> found = database.Run(
        R"(SELECT r.id, r.name, r.description, r.icon, r.type, r.hash, r.size,
                  (SELECT COUNT(*) FROM grades WHERE resource = r.id), (SELECT TOTAL(grade) FROM grades WHERE resource = r.id)
           FROM resources r WHERE r.id = ?)",
        {id});
    if (found.isEmpty()) {
        // Becomes a JSON null, which ResourceRecords leaves out of its list.
        return nullptr;
    }
    const QStringList& row = found[0];
    Json files = Json::array();
    for (const QStringList& file :
         database.Run("SELECT id, type, name, stored FROM files WHERE resource = ? ORDER BY id", {id})) {
        files.push_back(
            {{"id", Text(file[0])}, {"type", file[1].toInt()}, {"name", Text(file[2])}, {"url", Text(file[3])}});
    }
    // Json keeps the order of insertion, so the keys go out in this order. TOTAL gives a
    // floating-point 0 for a resource without grades, where SUM would give NULL; formatting with
    // no decimals turns 12.0 into "12".
    return {{"id", Text(row[0])},
            {"name", Text(row[1])},
            {"description", Text(row[2])},
            {"icon", Text(row[3])},
            {"splash", ""},
            {"type", Text(row[4])},
            {"price", "0"},
            {"hash", Text(row[5])},
            {"size", Text(row[6])},
            {"grade", {{"count", Text(row[7])}, {"sum", Text(QString::number(row[8].toDouble(), 'f', 0))}}},
            {"files", std::move(files)}};
}

Json ResourceRecords(Database& database, const char* sql, const QStringList& values) {
    Json records = Json::array();
    for (const QStringList& row : database.Run(sql, values)) {
        if (Json record = ResourceRecord(database, row[0]); !record.is_null()) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

Space UsedSpace(Database& database, const QString& account) {
    // The outer SELECT has no FROM and so gives exactly one row, even for an unknown account.
    // Shares that are merely offered are not counted, and a message counts for its sender alone.
    const QStringList row = database.Run(
        R"(SELECT (SELECT TOTAL(r.size) FROM holdings h JOIN resources r ON r.id = h.resource
                   WHERE h.account = ?1 AND h.kind IN ('mine', 'accepted')),
                  (SELECT TOTAL(size) FROM messages WHERE sender = ?1))",
        {account})[0];
    return {.resources = static_cast<qint64>(row[0].toDouble()), .messages = static_cast<qint64>(row[1].toDouble())};
}

bool HasRoom(const Call& call, const QString& account, qint64 more) {
    const Space used = UsedSpace(call.database, account);
    // The limit itself still fits: with 70 of 100 bytes used, 30 more pass and 31 do not.
    return used.resources + used.messages + more <= call.maxSpace;
}

QStringList DropIfUnused(Database& database, const QString& resource) {
    const QString uses = database.Run(
        R"(SELECT (SELECT COUNT(*) FROM holdings WHERE resource = ?1) + (SELECT COUNT(*) FROM attachments WHERE resource = ?1)
                + (SELECT COUNT(*) FROM resources WHERE id = ?1 AND language IS NOT NULL))",
        {resource})[0][0];
    // An offer not yet answered is a holding too and keeps the resource. The empty list also
    // stands for a resource deleted without files.
    if (uses != "0") {
        return {};
    }
    QStringList addresses;
    for (const QStringList& row : database.Run("SELECT stored FROM files WHERE resource = ?", {resource})) {
        addresses.append(row[0]);
    }
    // An icon may be shared by the languages of one catalogue entry.
    for (const QStringList& row : database.Run("SELECT icon FROM resources WHERE id = ?1 AND icon <> '' AND icon NOT "
                                               "IN (SELECT icon FROM resources WHERE id <> ?1)",
                                               {resource})) {
        addresses.append(row[0]);
    }
    database.Run("DELETE FROM resources WHERE id = ?", {resource});
    return addresses;
}

QString BoundedField(const Call& call, const QString& name, qsizetype longest) {
    QString text = call.Field(name);
    // The size counts UTF-16 units, so an emoji outside the basic plane counts as two.
    if (text.size() > longest) {
        throw Refusal{.message = "The field " + name + " has more than " + QString::number(longest) + " characters"};
    }
    return text;
}

}  // namespace ovra::service
