#pragma once

#include "platform/core/document/print_service.h"

namespace pos {

// Writes every job into the installation's printCaptureDir as the next numbered PDF
// ("0001.pdf", "0002.pdf", …), for the demo and for tests that read what was printed. The
// numbering goes on from the highest number already in the folder.
class CapturePrintService final : public PrintService {
public:
    QCoro::Task<> print(document::Page page, QString jobName) override;

    // The file the next job goes to in `directory`.
    static QString nextFile(const QString& directory);
};

} // namespace pos
