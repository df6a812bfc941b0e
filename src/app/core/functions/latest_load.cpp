#include "app/core/functions/latest_load.h"

#include "app/core/functions/dialogs.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcLoads, "pos.loads")

} // namespace

LatestLoad::LatestLoad(QString failureMessage)
    : failureMessage_(std::move(failureMessage)) {}

quint64 LatestLoad::start() {
    return ++latest_;
}

bool LatestLoad::answered(quint64 request) {
    if (request != latest_)
        return false;
    ended_ = request;
    told_ = false;
    return true;
}

bool LatestLoad::failed(quint64 request, const std::exception& error) {
    qCWarning(lcLoads) << failureMessage_ << error.what();
    if (request != latest_)
        return false;
    ended_ = request;
    if (!told_)
        renderError(failureMessage_);
    told_ = true;
    return true;
}
