#include "app/app_start.h"

#include "app/desktop_services.h"
#include "app/my_app.h"
#include "platform/core/installation_settings.h"

#include <QApplication>
#include <QPixmapCache>
#include <QThread>
#include <QThreadPool>
#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pos {
namespace {

// Each of the pool's threads keeps what it grew for the work it did: the decoder's buffers for
// the longest reply it read, its caches of the records' shapes, its stack. A pool of a thread a
// core kept all of it that many times over, a little more at each screen whose replies came to a
// thread that had not yet read one as long. Four read a long list no slower than fifteen did.
constexpr int kMostPoolThreads = 4;

// The allocator hands long blocks back to the system when they are freed. By default glibc maps a
// long block on its own only until the first such block is freed; from then on blocks of up to
// that size come from a heap, and a heap keeps what it has grown: every board of a thousand
// orders (its reply, its documents, its records) left the heaps larger than before. One fixed
// threshold keeps every block of a mebibyte or more mapped on its own.
//
// Each thread that allocates is given a heap of its own, up to eight a core, and each heap keeps
// its own holes. A heap for the window's thread and one for each of the pool's: threads that
// share a heap wait on its lock at every allocation the records of a long list make, and write
// the records side by side into the same lines of memory, so that reading on the pool's threads
// at once took twice the time each would alone. What the heaps hold free is handed back
// once long lists stop coming (pos::handBackFreedMemoryWhenQuiet).
void boundTheHeaps() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_ARENA_MAX, kMostPoolThreads + 1);
#endif
}

// Qt's pixmap cache keeps what the style drew of each widget under a key holding the widget's own
// palette, which no widget of a later visit shares: at its default limit of 10 MB it filled with
// the pictures of screens long gone. What the screen on show repaints from it fits in far less.
void boundThePixmapCache() {
    QPixmapCache::setCacheLimit(2048);
}

void boundThePool() {
    QThreadPool::globalInstance()->setMaxThreadCount(
        std::min(kMostPoolThreads, QThread::idealThreadCount()));
}

} // namespace

void boundTheProcess() {
    boundTheHeaps();
    boundThePool();
    boundThePixmapCache();
}

int runApplication(const std::function<void(MyApp&)>& shown) {
    boundTheProcess();
    MyApp::applyTheme();
    const QString refusal = loadInstallationSettings(QCoreApplication::arguments());
    // Without usable settings there is nothing to talk to: say why and do nothing else.
    if (!refusal.isEmpty())
        return MyApp::refuseToStart(refusal);
    int code = 0;
    {
        const InstallationSettings& settings = installationSettings();
        MyApp window(settings.appTitleSuffix, settings.inspectorPassword);
        // Each service forgets its installation as it goes at the end of this scope.
        const InstalledDesktopServices services = installDesktopServices(window);
        window.show();
        if (shown)
            shown(window);
        code = QApplication::exec();
    }
    // Controllers released with the last screens are deleted before the application goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

} // namespace pos
