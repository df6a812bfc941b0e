#include "support/core/fake_print_service.h"

#include <qcoro/qcorosignal.h>

namespace pos::test {

FakePrintService::FakePrintService() {
    install(this);
}

QCoro::Task<> FakePrintService::print(pos::document::Page page, QString jobName) {
    jobs.push_back({std::move(page), jobName, cancel});
    if (hold)
        co_await qCoro(this, &FakePrintService::released);
    if (failure)
        throw pos::PrintError(*failure);
}

} // namespace pos::test
