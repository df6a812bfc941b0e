// The program's start. The application, with Qt and every library it links, is a module beside
// the program ("libpos_app.so" in "lib" beside the program's folder), which this loads while a
// thread of its own reads the system's font configuration: the font configuration's files are
// parsed and its caches mapped once per process, and the first text laid out would otherwise wait
// for that after every library had been loaded and relocated. Once both are done the module's
// entry point runs the application.
//
// Nothing here needs Qt or the C++ library, and the program links neither: what it links is
// searched first for every symbol the module's libraries look up as they are loaded.
#include <climits>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

namespace {

// The module's path: "../lib/libpos_app.so" from the program's own folder.
bool modulePath(char (&path)[PATH_MAX]) {
    constexpr char module[] = "/../lib/libpos_app.so";
    constexpr ssize_t room = sizeof path - sizeof module;
    const ssize_t length = readlink("/proc/self/exe", path, room);
    if (length <= 0 || length == room)
        return false;
    path[length] = '\0';
    char* folderEnd = std::strrchr(path, '/');
    if (!folderEnd)
        return false;
    std::strcpy(folderEnd, module);
    return true;
}

void* readFontConfiguration(void* init) {
    reinterpret_cast<int (*)()>(init)();
    return nullptr;
}

// Starts reading the font configuration on a thread; false when it cannot be, and the toolkit
// then reads it itself when it first needs it.
bool startReadingFontConfiguration(pthread_t& thread) {
    void* fontconfig = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    void* init = fontconfig ? dlsym(fontconfig, "FcInit") : nullptr;
    return init && pthread_create(&thread, nullptr, readFontConfiguration, init) == 0;
}

int refuse(const char* detail) {
    std::fprintf(stderr, "تعذر تشغيل البرنامج: أعد تثبيته.\n%s\n", detail);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    char path[PATH_MAX];
    if (!modulePath(path))
        return refuse("the program's own path cannot be read");
    pthread_t fonts{};
    const bool readingFonts = startReadingFontConfiguration(fonts);
    void* application = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
    const auto run = application
                         ? reinterpret_cast<int (*)(int, char**)>(dlsym(application, "posRun"))
                         : nullptr;
    const char* failure = run ? nullptr : dlerror();
    // The application finds the font configuration read, and reads it no second time.
    if (readingFonts)
        pthread_join(fonts, nullptr);
    if (!run)
        return refuse(failure ? failure : path);
    return run(argc, argv);
}
