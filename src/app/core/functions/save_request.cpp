#include "app/core/functions/save_request.h"

#include "app/core/functions/dialogs.h"

#include <QLoggingCategory>
#include <QPointer>
#include <exception>

namespace pos {
namespace {

Q_LOGGING_CATEGORY(lcSave, "pos.save")

} // namespace

SaveRequest::SaveRequest(QObject* parent)
    : QObject(parent) {}

QCoro::Task<std::optional<ResponseModel>> SaveRequest::run(Send send) {
    if (isSaving())
        co_return std::nullopt;
    QPointer<SaveRequest> self(this);
    isSaving.set(true);
    std::optional<ResponseModel> reply;
    QString failure;
    try {
        reply = co_await send();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!self)
        co_return std::nullopt;
    isSaving.set(false);
    if (!reply) {
        qCWarning(lcSave).noquote() << "a save did not go through:" << failure;
        renderError(QStringLiteral("تعذر إتمام العملية، حاول مرة أخرى"));
        co_return std::nullopt;
    }
    if (!reply->status) {
        renderError(reply->message);
        co_return std::nullopt;
    }
    co_return reply;
}

} // namespace pos
