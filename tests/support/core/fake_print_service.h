#pragma once

#include "platform/core/document/print_service.h"

#include <QObject>
#include <optional>
#include <string>
#include <vector>

namespace pos::test {

// A print service that keeps every laid-out page it is handed, for tests that read what a
// document holds. Installed while it lives. The user can be made to cancel, the printer to
// refuse, and a job to wait until the test lets it end.
class FakePrintService final : public QObject, public pos::PrintService {
    Q_OBJECT
public:
    struct Job {
        pos::document::Page page;
        QString name;
        bool cancelled = false;
    };

    FakePrintService();

    QCoro::Task<> print(pos::document::Page page, QString jobName) override;

    // Ends the jobs that wait.
    void release() { Q_EMIT released(); }

    std::vector<Job> jobs;
    // The user closes the dialog without printing: the job ends normally, nothing printed.
    bool cancel = false;
    // The printer refuses with this detail.
    std::optional<std::string> failure;
    // Jobs wait for release() before they end.
    bool hold = false;

Q_SIGNALS:
    void released();
};

} // namespace pos::test
