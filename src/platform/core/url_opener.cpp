#include "platform/core/url_opener.h"

#include <QDebug>

namespace pos {

namespace {

class LoggingOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override {
        qInfo().noquote() << "no browser to open" << url.toString(QUrl::RemoveQuery);
        return false;
    }
};

UrlOpener*& installed() {
    static UrlOpener* opener = nullptr;
    return opener;
}

} // namespace

UrlOpener::~UrlOpener() = default;

UrlOpener* UrlOpener::instance() {
    static LoggingOpener fallback;
    return installed() ? installed() : &fallback;
}

void UrlOpener::install(UrlOpener* opener) {
    installed() = opener;
}

} // namespace pos
