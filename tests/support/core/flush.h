#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace pos::test {

// Deletes now what was left to be deleted when control returns to the loop: released
// controllers, closed overlays, replaced screens.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace pos::test
