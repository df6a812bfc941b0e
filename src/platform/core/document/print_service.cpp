#include "platform/core/document/print_service.h"

#include "platform/core/document/capture_print_service.h"
#include "platform/core/installation_settings.h"
#include "platform/core/installed_service.h"

namespace pos {
namespace {

class NoPrinter final : public PrintService {
public:
    QCoro::Task<> print(document::Page, QString jobName) override {
        throw PrintError("no printer is set up for the job " + jobName.toStdString());
        co_return;
    }
};

} // namespace

PrintService::~PrintService() {
    InstalledService<PrintService>::forget(this);
}

PrintService* PrintService::instance() {
    if (!installationSettings().printCaptureDir.isEmpty()) {
        static CapturePrintService capture;
        return &capture;
    }
    return InstalledService<PrintService>::current<NoPrinter>();
}

void PrintService::install(PrintService* service) {
    InstalledService<PrintService>::install(service);
}

} // namespace pos
