#pragma once

#include "platform/core/document/page.h"

#include <QString>
#include <qcoro/qcorotask.h>
#include <stdexcept>

namespace pos {

// The one way printing fails: a document that cannot be built from what it was given, or a page
// that could not be handed to the printer. what() is the detail for the log, never for the
// cashier.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Hands laid-out pages to the printer. The desktop shell installs the one that opens the
// system's print dialog; tests install their own.
class PrintService {
public:
    virtual ~PrintService();

    // Prints `page` as the job `jobName` and completes once that is over: printed, or cancelled
    // by the user, which is no failure. Throws PrintError.
    virtual QCoro::Task<> print(document::Page page, QString jobName) = 0;

    // Never null. When the installation names a printCaptureDir, every job is written there as
    // a numbered PDF instead; otherwise the installed service, or without one a service that
    // refuses every job.
    static PrintService* instance();
    // The service to use from now on; nullptr leaves none.
    static void install(PrintService* service);
};

} // namespace pos
