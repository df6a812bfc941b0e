#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QToolButton;
class SignedInState;

namespace pos {

class notificationBell;

// The black bar above every wide screen: new invoice, the main menus, the bell, refresh, the
// gear and who is signed in, all read from the signed-in state registered when it is made; on a
// screen with an end drawer, also the button that opens it, at the far end. The bell's count and
// the name change in place; the row is built anew only when the menus or the gear the user may
// reach change, or the window crosses the narrow width.
class CustomizedAppbar : public QWidget {
    Q_OBJECT
public:
    explicit CustomizedAppbar(bool automaticallyImplyLeading,
                              std::function<void()> openEndDrawer = {}, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString access() const;
    void showSignedIn();
    void rebuild();
    void replaceRow();
    void fitRow();
    QWidget* buildRow();
    QWidget* buildMenuRow();

    bool automaticallyImplyLeading_;
    // Null on a screen opened while nobody is signed in.
    QPointer<SignedInState> signedIn_;
    std::function<void()> openEndDrawer_;
    QHBoxLayout* layout_;
    QWidget* row_ = nullptr;
    notificationBell* bell_ = nullptr;
    QLabel* name_ = nullptr;
    QToolButton* drawerButton_ = nullptr;
    bool builtNarrow_ = false;
    // How tight the row is drawn, and the least width the row needs at each fit tried so far.
    int fit_ = 0;
    std::vector<int> neededWidths_;
    // access() as the row was built.
    QString builtAccess_;
};

} // namespace pos
