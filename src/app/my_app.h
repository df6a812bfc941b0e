#pragma once

#include <QString>
#include <QWidget>

namespace pos {
class Clock;
class Inspector;
class OverlayHost;
class RouteHost;
} // namespace pos

// The application root: the main window with the route table, the overlay layer and, when a
// password is set, the traffic inspector. It starts on the splash screen.
class MyApp : public QWidget {
    Q_OBJECT
public:
    // `overlayClock` times the overlays' opening guard (the system's clock unless a test's).
    MyApp(const QString& appTitleSuffix, const QString& inspectorPassword,
          const pos::Clock* overlayClock = nullptr, QWidget* parent = nullptr);
    ~MyApp() override;

    // Right to left, the green theme, the bundled fonts with "cairo" as the family, and en_US
    // for the toolkit's own texts; starts decoding the logo. Once per process, before the first
    // window.
    static void applyTheme();
    // Says why the installation settings were refused, on stderr for a service manager or a
    // script and in a window for the person at the till, and once that window is closed gives
    // the process's exit status, which is not zero.
    static int refuseToStart(const QString& refusal);

    pos::RouteHost* routeHost() const { return routes_; }
    pos::Inspector* inspector() const { return inspector_; }

private:
    pos::RouteHost* routes_;
    pos::OverlayHost* overlays_;
    pos::Inspector* inspector_ = nullptr;
};
