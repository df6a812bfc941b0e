#pragma once

#include "demo_routes.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <nlohmann/json_fwd.hpp>
#include <optional>

// Small helpers the handlers share over the state's tables (JSON arrays of records with "id").
namespace demo {

using nlohmann::json;

// The table `name` of the state, made empty when the seed has none.
json& table(DemoState& state, const char* name);
// The record with that id, or nullptr.
json* findById(json& table, qint64 id);
// Removes the record with that id; false when there is none.
bool eraseById(json& table, const std::optional<qint64>& id);
// The record with that id, or `fresh` appended with the next id when there is none.
json& findOrAdd(json& table, const std::optional<qint64>& id, json fresh);
// One more than the largest id in the table.
qint64 nextId(const json& table);

// A text argument read as an integer or a decimal; none when absent, empty or not a number.
std::optional<qint64> integer(const std::optional<QString>& text);
std::optional<double> decimal(const std::optional<QString>& text);
// The text as a JSON string, null when absent.
json textOrNull(const std::optional<QString>& text);

// A record whose "image" names a picture of this back-end by its path, with the whole address
// the client loads it from; any other image is left as it is.
json withPictureAddress(json record, const DemoRequest& request);

// Whether the record's value under `key` (a text or an integer) is the query's `wanted`; true
// when the query has none.
bool matches(const json& record, const char* key, const std::optional<QString>& wanted);

// Every value a repeated query key carries ("types[]").
QStringList queryValues(const DemoRequest& request, const QString& name);

// The account the request's token was issued to: the vendor, an entry of "employee_accounts", or
// nullptr.
const json* signedInAccount(DemoState& state, const DemoRequest& request);

// The configuration of a branch; the vendor's own without one or for an unknown branch.
json& configOf(DemoState& state, const std::optional<qint64>& branch);
// The name of that configuration among the seed's "configs": the branch's id, or "default".
std::string configKey(DemoState& state, const std::optional<qint64>& branch);

// The envelope of store, update and delete replies.
pos::http::HttpResponse done(const QString& message, std::optional<qint64> id = std::nullopt);
pos::http::HttpResponse refused(int status, const QString& message);

// The demo's clock: the real one, or a moment it stands still at (so that a test reads the same
// board on every run). Started once, when the demo starts.
void startClock(const std::optional<QDateTime>& fixed);
// The moment the demo started; the seed's orders are dated from it.
QDateTime startedAt();
// Dates each of the seed's orders so many minutes before the demo started ("minutes_ago"), and a
// scheduled one so many days after ("schedule_in_days") or minutes after ("scheduled_in_minutes"),
// so that the board shows the minutes of a busy evening whenever it is opened.
void dateSeedOrders(json& seed);
// Appends the seed's run of look-alike stock products ("stock_series": the first id, how many, and
// the fields they share), each named by its number with its own quantity, price and cost, so that
// the stock list has pages to turn.
void addStockSeries(json& seed);
// A moment as the back-end writes it ("2024-05-01T09:30:00.000000").
QString stamp(const QDateTime& moment);
QString now();

// A value as the back office's pages show it: a text as it is, anything else as JSON, escaped.
QString htmlText(const json& value);

} // namespace demo
