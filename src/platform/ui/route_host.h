#pragma once

#include <QHash>
#include <QStackedWidget>

namespace pos {

class RouteStack;

// The main window's page stack: one screen per entry of the route stack, the top one showing.
// Screens of removed entries are deleted before their controllers.
class RouteHost : public QStackedWidget {
    Q_OBJECT
public:
    explicit RouteHost(RouteStack& stack, QWidget* parent = nullptr);
    ~RouteHost() override;

    // The screen of the top entry.
    QWidget* currentPage() const { return currentWidget(); }

private:
    void sync();
    void syncOnce();
    QWidget* build(quint64 entryId);

    RouteStack& stack_;
    QHash<quint64, QWidget*> pages_;
    bool syncing_ = false;
    bool dirty_ = false;
};

} // namespace pos
