/*
 * Gives the handlers their common ground: access to the JSON tables in the state, lookup by id,
 * readers for request values, standard replies and the demo's clock. Tables are handed out by
 * reference, so what a handler writes is at once part of the state. findById keeps an index for
 * each table between calls and checks its hits, so code that adds or erases records need not
 * report it. The clock is started first, since the seeded orders are dated back from its start,
 * while now() follows the current or fixed moment.
 */
#include "handlers/demo_tables.h"

#include <QDateTime>
#include <QUrlQuery>
#include <unordered_map>

namespace demo {

// A missing table, or a value that is no array, is replaced with an empty array in the state, so
// callers can loop over it and add to it without a check.
json& table(DemoState& state, const char* name) {
    json& value = state.data()[name];
    if (!value.is_array())
        value = json::array();
    return value;
}

namespace {

// Text and fractional ids count as no id, so such records cannot be found by findById.
std::optional<qint64> idOf(const json& record) {
    const auto id = record.find("id");
    if (id == record.end() || !id->is_number_integer())
        return std::nullopt;
    return id->get<qint64>();
}

// Where each id of a table was last seen, so that the orders' lines find their products among
// thousands without a walk each. An entry is only a hint: it is checked against the record it
// points at, and the table is indexed again when it is wrong or missing.
struct TableIndex {
    std::unordered_map<qint64, std::size_t> positions;
    // The number of records when last indexed; a different size now shows that records were added
    // or erased.
    std::size_t size = 0;
};

// The position may be stale, so it is checked against the table's end and the record's own id
// before it is used.
json* indexedRecord(json& table, const TableIndex& index, qint64 id) {
    const auto found = index.positions.find(id);
    if (found == index.positions.end() || found->second >= table.size())
        return nullptr;
    json& record = table[found->second];
    return idOf(record) == id ? &record : nullptr;
}

void reindex(const json& table, TableIndex& index) {
    index.positions.clear();
    index.size = table.size();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (const auto id = idOf(table[i]))
            index.positions.emplace(*id, i); // the first record with an id is the one found
}

} // namespace

// The pointer leads into the table and holds until records are added or erased. An id that does
// not exist costs a full reindexing at each call. The indexes are shared by all calls without a
// lock here, so calls must not overlap.
json* findById(json& table, qint64 id) {
    if (!table.is_array())
        return nullptr;
    static std::unordered_map<const json*, TableIndex> indexes;
    TableIndex& index = indexes[&table];
    // After one of 500 records is erased, 499 differs from 500 and the table is indexed again. If
    // one is erased and another added, the sizes agree, but a shifted position fails the id check
    // and leads to the same reindexing.
    json* record = index.size == table.size() ? indexedRecord(table, index, id) : nullptr;
    if (record)
        return record;
    reindex(table, index);
    return indexedRecord(table, index, id);
}

bool eraseById(json& table, const std::optional<qint64>& id) {
    for (auto it = table.begin(); it != table.end(); ++it)
        if (id && it->value("id", json()) == json(*id)) {
            // Erasing makes the iterator invalid, so the loop must end here; just the first record
            // with the id goes.
            table.erase(it);
            return true;
        }
    return false;
}

json& findOrAdd(json& table, const std::optional<qint64>& id, json fresh) {
    if (json* found = id ? findById(table, *id) : nullptr)
        return *found;
    // Replaces any id in fresh. The caller's unknown id is not kept, so new ids come from nextId
    // alone.
    fresh["id"] = nextId(table);
    table.push_back(std::move(fresh));
    return table.back();
}

// Ids 3, 8 and 5 give 9, and an empty table gives 1. If the record with the largest id is erased,
// its id is given out again.
qint64 nextId(const json& table) {
    qint64 largest = 0;
    for (const json& record : table)
        if (record.contains("id") && record["id"].is_number_integer())
            largest = std::max(largest, record["id"].get<qint64>());
    return largest + 1;
}

// "12" gives 12; a missing text, an empty one or "1.5" gives none, so callers can choose their own
// fallback.
std::optional<qint64> integer(const std::optional<QString>& text) {
    bool ok = false;
    const qint64 value = text ? text->toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<double> decimal(const std::optional<QString>& text) {
    bool ok = false;
    const double value = text ? text->toDouble(&ok) : 0;
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Keeps a field that was sent empty, stored as "", apart from one that was not sent, stored as
// null.
json textOrNull(const std::optional<QString>& text) {
    return text ? json(text->toStdString()) : json();
}

// Works on its own copy, so the stored record keeps the short path and the host follows each
// request. Pictures that do not start with "demo/" are left as they are.
json withPictureAddress(json record, const DemoRequest& request) {
    const json image = record.value("image", json());
    if (image.is_string() && image.get<std::string>().starts_with("demo/"))
        record["image"] = "http://" + request.http.header("Host").toStdString() + "/api/" +
                          image.get<std::string>();
    return record;
}

// Compares as texts, so a stored 3 and a stored "3" both match the filter 3. Null, booleans and
// fractions match no filter that is set.
bool matches(const json& record, const char* key, const std::optional<QString>& wanted) {
    if (!wanted || wanted->isEmpty())
        return true;
    const json value = record.value(key, json());
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>()) == *wanted;
    if (value.is_number_integer())
        return QString::number(value.get<qint64>()) == *wanted;
    return false;
}

// For a name that may be repeated in the query; the order is kept and items without a value are
// left out.
QStringList queryValues(const DemoRequest& request, const QString& name) {
    QStringList values;
    for (const auto& [key, value] : request.http.queryItems())
        if (key == name && value)
            values << *value;
    return values;
}

// The data field is there only when an id is given, as after a save.
pos::http::HttpResponse done(const QString& message, std::optional<qint64> id) {
    json body{{"status", true}, {"message", message.toStdString()}};
    if (id)
        body["data"] = {{"id", *id}};
    return jsonReply(200, body);
}

pos::http::HttpResponse refused(int status, const QString& message) {
    return jsonReply(status, {{"status", false}, {"message", message.toStdString()}});
}

namespace {

struct Clock {
    // When set, time stands still at this moment; otherwise the machine's clock is used.
    std::optional<QDateTime> fixed;
    QDateTime started = QDateTime::currentDateTime();
};

Clock& demoClock() {
    static Clock instance;
    return instance;
}

QDateTime currentMoment() {
    return demoClock().fixed.value_or(QDateTime::currentDateTime());
}

} // namespace

void startClock(const std::optional<QDateTime>& fixed) {
    // Must come before the next line, because currentMoment reads it.
    demoClock().fixed = fixed;
    demoClock().started = currentMoment();
}

QDateTime startedAt() {
    return demoClock().started;
}

void dateSeedOrders(json& seed) {
    if (!seed["orders"].is_array())
        return;
    const QDateTime started = startedAt();
    for (json& order : seed["orders"])
        if (!order.contains("created_at")) {
            // An order without minutes_ago counts as 30 minutes old. With 45 and a start at 12:00
            // it is dated 11:15. Orders that already have created_at are skipped altogether, their
            // schedule included.
            const qint64 minutes = order.value("minutes_ago", qint64(30));
            const std::string at = stamp(started.addSecs(-60 * minutes)).toStdString();
            order["created_at"] = at;
            // The status is itself the name of a field that holds the time it was reached: a
            // pending order gets the same time under "pending".
            order[order.value("order_status", "pending")] = at;
            if (order.contains("schedule_in_days"))
                order["schedule_at"] =
                    stamp(started.addDays(order["schedule_in_days"].get<qint64>())).toStdString();
            else if (order.contains("scheduled_in_minutes"))
                order["schedule_at"] =
                    stamp(started.addSecs(60 * order["scheduled_in_minutes"].get<qint64>()))
                        .toStdString();
        }
}

// Fills the products with count generated ones, so that a long list needs just one entry in the
// seed. Nothing happens unless stock_series is an object and products is an array.
void addStockSeries(json& seed) {
    const json series = seed.value("stock_series", json());
    if (!series.is_object() || !seed["products"].is_array())
        return;
    const qint64 first = series.value("first_id", qint64(0));
    const qint64 count = series.value("count", qint64(0));
    const json shared = series.value("product", json::object());
    const std::string name = series.value("name", "");
    for (qint64 i = 0; i < count; ++i) {
        // Starts from the shared fields; the ones set below replace those of the same name.
        json product = shared;
        product["id"] = first + i;
        product["name"] = name + " " + std::to_string(i + 1);
        // Quantities as the back-end writes them, decimal texts, some of them whole.
        const double quantity = double((i * 7) % 60) + (i % 3 == 0 ? 0.0 : 0.5);
        // Product i = 1 gets 7 + 0.5, "7.5"; i = 9 gets 63 % 60 = 3 and no half, "3.0". The one
        // fixed decimal keeps whole quantities in the same form.
        product["available_qty"] = QString::number(quantity, 'f', 1).toStdString();
        // Prices run from 10.0 to 30.0 and start again after nine products; costs run from 8.0 to
        // 24.0 in step, so the price stays above the cost. Product i = 4 has 20.0 and 16.0.
        product["price"] = 10.0 + double(i % 9) * 2.5;
        product["cost"] = 8.0 + double(i % 9) * 2.0;
        seed["products"].push_back(product);
    }
}

// The fraction is written as fixed zeros, and no time zone is given.
QString stamp(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.000000"));
}

QString now() {
    return stamp(currentMoment());
}

// Branch 3 gets the key "3" if it has settings of its own, otherwise "default", as does a request
// without a branch.
std::string configKey(DemoState& state, const std::optional<qint64>& branch) {
    const json& configs = state.data()["configs"];
    const std::string key = branch ? std::to_string(*branch) : "default";
    return configs.contains(key) ? key : "default";
}

// A reference into the state: for a branch without settings of its own, a change made through it
// changes the default that other branches share.
json& configOf(DemoState& state, const std::optional<qint64>& branch) {
    return state.data()["configs"][configKey(state, branch)];
}

// Null becomes an empty text and a number its JSON form, 5 as "5". Escaping comes last, so that it
// covers all of these and characters such as < appear as text in the page.
QString htmlText(const json& value) {
    const QString text = value.is_string() ? QString::fromStdString(value.get<std::string>())
                         : value.is_null() ? QString()
                                           : QString::fromStdString(value.dump());
    return text.toHtmlEscaped();
}

} // namespace demo
