#pragma once

namespace pos {

// The one implementation of a service interface that the program (or a test) installed, and a
// stand-in of its own kind while none is. A service forgets itself as it goes, so nobody reaches
// a destroyed one.
template <class Service> class InstalledService {
public:
    template <class Fallback> static Service* current() {
        static Fallback fallback;
        return slot() ? slot() : &fallback;
    }
    static void install(Service* service) { slot() = service; }
    static void forget(const Service* service) {
        if (slot() == service)
            slot() = nullptr;
    }

private:
    static Service*& slot() {
        static Service* service = nullptr;
        return service;
    }
};

} // namespace pos
