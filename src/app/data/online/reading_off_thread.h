#pragma once

// Include in .cpp files only: it brings QtConcurrent and QCoro's futures.
#include "platform/core/http/api_reply.h"
#include "platform/core/off_thread.h"

namespace replies {

// Reads the reply into records on the worker pool, as `read(reply)` would on the window's thread:
// a reply of a thousand orders then never holds the window up. The reply's document goes along
// with the work, so the work owns everything it reads.
template <class Records>
QCoro::Task<Records> readOffThread(pos::ApiReply reply, Records (*read)(const pos::ApiReply&)) {
    return pos::offThread([reply = std::move(reply), read] { return read(reply); });
}

} // namespace replies
