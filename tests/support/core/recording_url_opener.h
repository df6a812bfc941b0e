#pragma once

#include "platform/core/url_opener.h"

#include <QList>

namespace pos::test {

// Records the addresses it is asked to open; installed while it lives.
class RecordingUrlOpener final : public pos::UrlOpener {
public:
    RecordingUrlOpener() { install(this); }
    ~RecordingUrlOpener() override { install(nullptr); }

    bool openUrl(const QUrl& url) override {
        opened << url;
        return true;
    }

    QList<QUrl> opened;
};

} // namespace pos::test
