#pragma once

#include "app/core/widgets/customized_appbar.h"
#include "app/modules/home/home_controller.h"

#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

// A main window with its overlay layer over the application's route table, "/home" entered, and
// a wide bar drawn from that board.
class BarFixture {
public:
    BarFixture();
    ~BarFixture();

    HomeController& home() { return *home_; }
    QWidget& window() { return *window_; }
    pos::CustomizedAppbar& bar() { return *bar_; }

    // "owner", "unknown" (the profile not read yet) or an employee whose role's modules text is
    // `who`; `market` picks the vendor's mode.
    void signIn(const QString& who, bool market);

    // The menus the bar shows, each as "caption: item, item, …" with the items it offers on
    // opening.
    QStringList menus() const;

    // Chooses every item of every menu once, as "item → what opened": a route with its argument
    // ("/units store", "/users -"), or "dialog " and the overlay's first text. Each route is left
    // and each dialog closed before the next item.
    QStringList openEveryItem();

private:
    std::unique_ptr<QWidget> window_;
    HomeController* home_;
    pos::CustomizedAppbar* bar_;
};
