#pragma once

// Include in .cpp files only: it brings QtConcurrent and QCoro's futures.
#include "platform/core/http/api_reply.h"
#include "platform/core/off_thread.h"

namespace replies {

namespace detail {

template <class Records>
QCoro::Task<Records> readInPlace(pos::ApiReply reply, Records (*read)(const pos::ApiReply&)) {
    co_return read(reply);
}

} // namespace detail

// Reads the reply into records as `read(reply)` would on the window's thread; a long reply on the
// worker pool, so that a reply of a thousand orders never holds the window up, and a short one
// at once (see kShortReplyBytes). The reply's document goes along with the work, so the work owns
// everything it reads.
template <class Records>
QCoro::Task<Records> readOffThread(pos::ApiReply reply, Records (*read)(const pos::ApiReply&)) {
    if (reply.bodyBytes <= pos::kShortReplyBytes)
        return detail::readInPlace(std::move(reply), read);
    return pos::offThread([reply = std::move(reply), read] { return read(reply); });
}

} // namespace replies
