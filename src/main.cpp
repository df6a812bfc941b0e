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

// Fontconfig's calls, looked up in the library once it is loaded: nothing here links it.
struct FontConfiguration {
    using Config = void;
    int (*version)();
    int (*init)();
    Config* (*create)();
    int (*parseAndLoad)(Config*, const unsigned char*, int);
    void* (*cacheFolders)(const Config*);
    unsigned char* (*nextFolder)(void*);
    void (*endFolders)(void*);
    int (*buildFonts)(Config*);
    int (*setCurrent)(Config*);
    void (*destroy)(Config*);
};

template <typename Call> bool lookUp(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

bool lookUpFontConfiguration(FontConfiguration& fc) {
    void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    return library && lookUp(library, "FcGetVersion", fc.version) &&
           lookUp(library, "FcInit", fc.init) && lookUp(library, "FcConfigCreate", fc.create) &&
           lookUp(library, "FcConfigParseAndLoad", fc.parseAndLoad) &&
           lookUp(library, "FcConfigGetCacheDirs", fc.cacheFolders) &&
           lookUp(library, "FcStrListNext", fc.nextFolder) &&
           lookUp(library, "FcStrListDone", fc.endFolders) &&
           lookUp(library, "FcConfigBuildFonts", fc.buildFonts) &&
           lookUp(library, "FcConfigSetCurrent", fc.setCurrent) &&
           lookUp(library, "FcConfigDestroy", fc.destroy);
}

bool namesACacheFolder(const FontConfiguration& fc, const FontConfiguration::Config* config) {
    void* folders = fc.cacheFolders(config);
    if (!folders)
        return false;
    const bool any = fc.nextFolder(folders) != nullptr;
    fc.endFolders(folders);
    return any;
}

// Reads the system's configuration and lists its fonts as fontconfig's own start does, less one
// step of that start: it also parses every optional configuration file the system ships (some
// sixty in its "conf.avail" folder, nearly half of the whole reading) only so that fontconfig's
// listing tool can describe them. The configuration read is the same file with the same rules
// and fonts. Whatever is unusual (no configuration file, no cache folder named, a fontconfig
// older than 2.14, whose current configuration took no reference of its own) is left to
// fontconfig's start.
void readSystemConfiguration(const FontConfiguration& fc) {
    constexpr int kReferencedCurrent = 21400;
    FontConfiguration::Config* config = fc.version() >= kReferencedCurrent ? fc.create() : nullptr;
    if (config) {
        if (fc.parseAndLoad(config, nullptr, 1) && namesACacheFolder(fc, config) &&
            fc.buildFonts(config))
            fc.setCurrent(config);
        fc.destroy(config);
    }
    // Nothing to do once a configuration is current.
    fc.init();
}

void* readFontConfiguration(void* calls) {
    readSystemConfiguration(*static_cast<const FontConfiguration*>(calls));
    return nullptr;
}

// Starts reading the font configuration on a thread; false when it cannot be, and the toolkit
// then reads it itself when it first needs it.
bool startReadingFontConfiguration(pthread_t& thread, FontConfiguration& fc) {
    return lookUpFontConfiguration(fc) &&
           pthread_create(&thread, nullptr, readFontConfiguration, &fc) == 0;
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
    FontConfiguration fontCalls{};
    const bool readingFonts = startReadingFontConfiguration(fonts, fontCalls);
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
