#pragma once

#include "support/core/fake_backend.h"
#include "support/core/recording_dialogs.h"
#include "support/core/scoped_stores.h"

#include <QByteArray>
#include <QDebug>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QWidget;
class SettingController;
class SettingForm;
class SignedInState;

namespace pos::test {
class AppWindow;
}

// The settings screen's worlds: its requests, its replies and a board under it.
namespace setting_test {

inline const QString kRestaurants = QStringLiteral("v1/vendor/pos/restaurants");
inline const QString kMaster = QStringLiteral("v1/vendor/master/get");
inline const QString kConfigGet = QStringLiteral("v1/vendor/config/get");
inline const QString kConfigStore = QStringLiteral("v1/vendor/config/store");

inline const QString kOpening = QStringLiteral(
    "GET v1/vendor/pos/restaurants|GET v1/vendor/master/get?type=store&key&code&active&parent_id|"
    "GET v1/vendor/config/get?restaurant_id");

// The vendor's record as the back-end sends it: every kept key, a bare opening time, keys the
// record does not keep, a delivery charge of 25, restaurant mode, the stock flag off; `patch` is
// merged over it (a null removes a key).
QByteArray configReply(const char* patch = "{}");
// Branches 3 and 4, and the stores 10, 11 and 12.
QByteArray branchesReply();
QByteArray storesReply();

// A fake back-end serving the signed-in API, recording the alerts; with a board, an idle one
// signed in as the owner whose configuration is `boardConfig`.
struct SettingWorld {
    explicit SettingWorld(
        bool withBoard = true,
        const QString& boardConfig = QStringLiteral(
            R"({"name":"مطعم التجربة","minimum_shipping_charge":25,"is_restaurant":1})"));
    ~SettingWorld();

    // Answers the branches, the stores and the configuration as above.
    void serveAll();
    // What was sent, one line a request: the method, the path and the query decoded.
    QStringList sent() const;
    // The alerts shown, as "title: message".
    QStringList alerts() const { return dialogs.alertLines(); }
    // The board's configuration; none without a board.
    static SignedInState* board();

    pos::test::FakeBackend backend;
    pos::test::RecordingDialogs dialogs;
};

// The settings screen in a main window above the board of a SettingWorld.
class SettingWindow {
public:
    explicit SettingWindow(SettingWorld& world, QSize size = {1400, 900});
    ~SettingWindow();

    // Enters "/setting"; its page.
    QWidget* open();
    // Leaves the screen, back to the board.
    void back();
    QWidget& window();
    SettingController& controller() const;

private:
    std::unique_ptr<pos::test::AppWindow> app_;
};

// A controller's load or save has ended: its loading state is clear.
bool settled(const SettingController& controller);

// The form once the screen shows it; null when it never does.
SettingForm* shownForm(QWidget* page);
// The child of that object name; a warning when there is none.
template <class T> T* named(QWidget* root, const char* name) {
    auto* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}
// Empties the input of that name and types into it as a user does.
void typeIntoField(QWidget* form, const char* name, const QString& text);
// Clicks the push button of that name.
void pressButton(QWidget* root, const char* name);

} // namespace setting_test
