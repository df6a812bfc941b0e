#pragma once

#include <functional>

class MyApp;

namespace pos {

// What the program does once its QApplication and names are set: the allocator's settings, the
// theme, the installation settings (or the window that refuses them), the main window with the
// desktop services, and the event loop, whose exit status it returns. `shown` is called with the
// window right after it is shown, before the loop runs.
int runApplication(const std::function<void(MyApp&)>& shown = {});

// The allocator's, the thread pool's and the pixmap cache's bounds the program runs with, which
// `runApplication` sets first; a program that measures the client's parts without its window
// starts with them too.
void boundTheProcess();

} // namespace pos
