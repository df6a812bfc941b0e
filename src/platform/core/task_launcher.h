#pragma once

#include <qcoro/qcorotask.h>

namespace pos {

// Runs `task` to its end without anyone waiting for it. An exception that ends it is logged with
// `what`, never lost silently and never thrown into the event loop.
void launch(QCoro::Task<> task, const char* what);

} // namespace pos
