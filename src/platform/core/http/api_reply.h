#pragma once

#include "platform/core/json/value.h"

#include <QString>

namespace pos {

// A reply body up to this long is decoded and read into records on the thread that awaits it:
// handing so little to the pool and back costs more than the work, and waits on two threads
// being woken, which a busy machine makes a matter of milliseconds.
inline constexpr qsizetype kShortReplyBytes = 16 * 1024;

// An HTTP reply as callers read it: any status, and the body decoded when it is JSON. A body that
// is not JSON is kept as a JSON string holding its text, so readers that need an object fail.
struct ApiReply {
    int statusCode = 0;
    reading::Document data;
    bool isJson = false;
    // The body was a list that the request's list reading read as it came; `data` is then null.
    bool readAsItCame = false;
    // The body's length as it came.
    qsizetype bodyBytes = 0;

    // The body's text when it was not JSON; empty otherwise.
    QString text() const {
        if (isJson || !data.root().isString())
            return {};
        const std::string_view body = data.root().string();
        return QString::fromUtf8(body.data(), qsizetype(body.size()));
    }
};

} // namespace pos
