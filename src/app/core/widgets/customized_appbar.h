#pragma once

#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class SignedInState;

namespace pos {

// The black bar above every wide screen: new invoice, the main menus, the bell, refresh, the
// gear and who is signed in, all read from the signed-in state registered when it is made.
class CustomizedAppbar : public QWidget {
    Q_OBJECT
public:
    explicit CustomizedAppbar(bool automaticallyImplyLeading, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    QWidget* buildRow();
    QWidget* buildMenuRow();
    QWidget* buildBell();

    bool automaticallyImplyLeading_;
    // Null on a screen opened while nobody is signed in.
    QPointer<SignedInState> signedIn_;
    QHBoxLayout* layout_;
    QWidget* row_ = nullptr;
    bool builtNarrow_ = false;
};

} // namespace pos
