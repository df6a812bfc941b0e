#include "platform/core/url_opener.h"

#include "platform/core/installed_service.h"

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

} // namespace

UrlOpener::~UrlOpener() {
    InstalledService<UrlOpener>::forget(this);
}

UrlOpener* UrlOpener::instance() {
    return InstalledService<UrlOpener>::current<LoggingOpener>();
}

void UrlOpener::install(UrlOpener* opener) {
    InstalledService<UrlOpener>::install(opener);
}

} // namespace pos
