#pragma once

#include "platform/core/url_opener.h"

namespace pos {

// Opens addresses in the user's default browser.
class DesktopUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;
};

} // namespace pos
