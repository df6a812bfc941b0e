#include "app/core/functions/latest_load.h"

#include "app/core/functions/dialogs.h"

#include <QLoggingCategory>

namespace pos {
namespace {

Q_LOGGING_CATEGORY(lcLoad, "pos.load")

QString detailOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("an exception of an unknown type");
    }
}

} // namespace

LatestLoad::LatestLoad(Options options, QObject* parent)
    : QObject(parent)
    , options_(std::move(options)) {}

void LatestLoad::setRunning(bool running) {
    running_ = running;
    if (options_.isRunning)
        options_.isRunning->set(running);
}

quint64 LatestLoad::begin() {
    setRunning(true);
    if (options_.isLoading)
        options_.isLoading->set(true);
    return ++latest_;
}

void LatestLoad::finished() {
    setRunning(false);
    if (options_.isLoading)
        options_.isLoading->set(false);
}

void LatestLoad::dropRunning() {
    if (!running_)
        return;
    ++latest_;
    finished();
}

void LatestLoad::failed(const std::exception_ptr& failure, LoadCause cause) {
    setRunning(false);
    qCWarning(lcLoad).noquote() << options_.failureMessage << "-" << detailOf(failure);
    if (options_.onFailure == FailedLoad::endsLoading && options_.isLoading)
        options_.isLoading->set(false);
    if (options_.onFailed)
        options_.onFailed();
    if (cause == LoadCause::request)
        renderError(options_.failureMessage);
}

void LatestLoad::dropped(const std::exception_ptr& failure) const {
    if (failure)
        qCInfo(lcLoad).noquote() << "a superseded load failed:" << detailOf(failure);
}

} // namespace pos
