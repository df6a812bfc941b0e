#include "app/first_paint_report.h"

#include "app/modules/login/login_view.h"
#include "app/my_app.h"
#include "platform/ui/first_paint.h"
#include "platform/ui/route_host.h"

#include <QtGlobal>
#include <cstdio>

namespace pos {

void reportFirstPaintWhenAsked(MyApp& window) {
    if (!qEnvironmentVariableIsSet("POS_REPORT_FIRST_PAINT"))
        return;
    whenFirstPainted(window, [&window] {
        const bool signIn = qobject_cast<LoginView*>(window.routeHost()->currentPage()) != nullptr;
        std::printf("painted %s\n", signIn ? "sign-in" : "other");
        std::fflush(stdout);
    });
}

} // namespace pos
