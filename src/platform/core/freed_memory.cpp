#include "platform/core/freed_memory.h"

#include "platform/core/json/value.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pos {
namespace {

// Longer than a cashier's choice after a choice takes to come and be shown, shorter than a
// glance at the list.
constexpr int kQuietMs = 300;

void handBackFreedMemory() {
    reading::dropKeptDocument();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

void handBackFreedMemoryWhenQuiet() {
    static QPointer<QTimer> quiet;
    if (!quiet) {
        quiet = new QTimer(QCoreApplication::instance());
        quiet->setSingleShot(true);
        quiet->setInterval(kQuietMs);
        QObject::connect(quiet, &QTimer::timeout, quiet,
                         [] { QThreadPool::globalInstance()->start(handBackFreedMemory); });
    }
    quiet->start();
}

} // namespace pos
