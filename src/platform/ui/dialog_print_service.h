#pragma once

#include "platform/core/document/print_service.h"

#include <QPointer>

class QWidget;

namespace pos {

// The operating system's print dialog, opened without blocking over `parent` for a page of the
// document's own size. The page goes to the chosen printer when the user prints.
class DialogPrintService final : public PrintService {
public:
    explicit DialogPrintService(QWidget* parent = nullptr);

    QCoro::Task<> print(document::Page page, QString jobName) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace pos
