#include "request_harness.h"

#include "app/data/online/api_request.h"

namespace pos::test {

SignedInBackend::SignedInBackend() {
    backend.useAsApi();
    ApiRequest::createSignedInClient(QString::fromLatin1(kToken));
}

namespace {

QCoro::Task<bool> finished(QCoro::Task<> task) {
    co_await std::move(task);
    co_return true;
}

} // namespace

void run(QCoro::Task<> task) {
    run(finished(std::move(task)));
}

ScriptedReply json(int status, QByteArray body) {
    return ScriptedReply{status, std::move(body)};
}

} // namespace pos::test
