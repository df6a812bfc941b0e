#pragma once

#include "app/data/online/api_request.h"
#include "app/data/online/reading_off_thread.h"
#include "app/data/online/reply_reading.h"
#include "app/models/field_types.h"

#include <QDebug>
#include <qcoro/qcorotask.h>
#include <vector>

// What every back-office report request shares: a date range in the query and the reply's
// "data" read into one row a record.
namespace reports {

// "start_date" then "end_date"; a missing date travels as its key alone.
nlohmann::ordered_json dateRange(const OptText& startDate, const OptText& endDate);

// The report's rows in reply order, asked for signed in. Never fails: a transport error, a body
// without a "data" list or one row that does not read gives the empty list, its cause in the log.
// The HTTP status is not read, so an error reply that still carries "data" shows its rows.
template <class Row>
QCoro::Task<std::vector<Row>> rows(QString path, nlohmann::ordered_json query,
                                   bool writeQuery = true) {
    if (writeQuery)
        qDebug().noquote() << path << QString::fromStdString(query.dump());
    try {
        const pos::ApiReply reply = co_await ApiRequest::getRequest(path, std::move(query), true);
        co_return co_await replies::readOffThread(reply, &replies::dataList<Row>);
    } catch (const std::exception& error) {
        qWarning().noquote() << "reading the report" << path << "failed:" << error.what();
        co_return std::vector<Row>{};
    }
}

} // namespace reports
