#pragma once

#include "support/core/fake_backend.h"

#include <QList>
#include <QSize>
#include <QStringList>
#include <memory>

class QWidget;

namespace pos {
class CardGrid;
class InfoCard;
class Overlay;
class formTextField;
namespace test {
class AppWindow;
}
} // namespace pos

// The main window with its overlay layer over the application's route table, in its theme.
class AppWindow {
public:
    explicit AppWindow(QSize size = {1400, 900});
    ~AppWindow();

    // Enters a route through its opener; the screen it shows.
    QWidget* open(bool (*opener)());
    // Leaves every screen, as signing out does.
    void leave();

    // The grid of the screen on top.
    pos::CardGrid& grid() const;
    // The cards once the grid shows `count` of them.
    QList<pos::InfoCard*> cards(int count) const;
    QWidget& window() const;

private:
    std::unique_ptr<pos::test::AppWindow> window_;
};

// A back-office screen as the application shows it, against a fake back-end serving a signed-in
// client.
class ScreenFixture : public AppWindow {
public:
    ScreenFixture();
    ~ScreenFixture();

    pos::test::FakeBackend backend;
};

// Picks an entry of a card's menu.
void chooseFromMenu(pos::InfoCard* card, const QString& entry);

// The text inputs of a dialog, in the order they show.
QList<pos::formTextField*> inputsOf(const pos::Overlay* overlay);
// Types into an input the way a user does, after emptying it.
void typeInto(pos::formTextField* input, const QString& text);
// The messages under a dialog's inputs, one per input ("" where it passed).
QStringList inputErrors(const pos::Overlay* overlay);
// An alert above the dialog, as "title: message", once it shows; empty when none showed.
QString alertShown();
// Presses "Okay" on the alert on top.
void dismissAlert();
