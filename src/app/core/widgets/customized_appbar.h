#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class HomeController;
class QHBoxLayout;
class QToolButton;

namespace pos {

// The black bar above every wide screen: new invoice, the main menus, the bell, refresh, the
// gear and who is signed in; on a screen with an end drawer, also the button that opens it, at the
// far end. It is redrawn from the board whenever what it shows changes.
class CustomizedAppbar : public QWidget {
    Q_OBJECT
public:
    CustomizedAppbar(bool automaticallyImplyLeading, HomeController* homeController,
                     std::function<void()> openEndDrawer = {}, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // The signed-in user's name as the bar shows it.
    static QString userName(const HomeController& home);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    QWidget* buildRow();
    QWidget* buildMenuRow();
    QWidget* buildBell();

    bool automaticallyImplyLeading_;
    QPointer<HomeController> homeController_;
    std::function<void()> openEndDrawer_;
    QHBoxLayout* layout_;
    QWidget* row_ = nullptr;
    QToolButton* drawerButton_ = nullptr;
    bool builtNarrow_ = false;
};

} // namespace pos
