#pragma once

// Include in .cpp files only: it brings QtConcurrent and QCoro's futures.
#include "app/data/online/api_request.h"
#include "app/data/online/reading_off_thread.h"
#include "app/data/online/reply_reading.h"

namespace replies {

// GETs `path` with `params` as the query, and reads the reply as `list<T>` would: a long list as
// it arrives, in runs on the worker pool, so that little is left to read once its last byte has
// come; any other on the pool once it has all come.
template <class T>
QCoro::Task<std::vector<T>> getList(QString path, nlohmann::ordered_json params = nullptr,
                                    bool requireToken = true) {
    const auto reading = std::make_shared<ListOf<T>>();
    auto sending =
        ApiRequest::getRequest(std::move(path), std::move(params), requireToken, reading);
    const pos::ApiReply reply = co_await std::move(sending);
    if (reply.readAsItCame)
        co_return reading->take();
    co_return co_await readOffThread(reply, &list<T>);
}

} // namespace replies
