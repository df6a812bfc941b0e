#pragma once

#include "app/data/online/data_parser.h"

#include <QStringList>
#include <QUrl>
#include <nlohmann/json_fwd.hpp>

// The query of the order lists: each filter only when it is given, the type and status lists only
// when their flag is set, in the order the back-end documents.
nlohmann::ordered_json orderQuery(const OrdersQuery& query, const QStringList& types,
                                  const QStringList& statuses);

// The web orders report for that query: the back-office address, "orders-report", the query.
QUrl ordersReportUrl(const QString& website, const nlohmann::ordered_json& params);
