#pragma once

#include <QWidget>

class MenueItems;
class ProductsBarcodeInitController;
class QLabel;
class QStackedLayout;

namespace pos {
class BarcodeListener;
class EndDrawer;
} // namespace pos

// The barcode panel of both forms: the chosen product and the steps, then the scanning area,
// which hears the scanner while it is shown, with the field "باركود" and "حفظ".
class BarcodePanel : public QWidget {
    Q_OBJECT
public:
    explicit BarcodePanel(ProductsBarcodeInitController& controller, QWidget* parent = nullptr);

    QLabel* shownCode() const { return code_; }
    pos::BarcodeListener* listener() const { return listener_; }

private:
    QLabel* code_;
    pos::BarcodeListener* listener_;
};

// The wide form: three quarters for the products, one for the barcode panel.
class BarCodeInitDesktop : public QWidget {
    Q_OBJECT
public:
    explicit BarCodeInitDesktop(ProductsBarcodeInitController& controller,
                                QWidget* parent = nullptr);

    MenueItems* items() const { return items_; }

private:
    MenueItems* items_;
};

// The narrow form: the product cards as the body; a bar opens the drawer holding the branch, the
// barcode filter and the barcode panel.
class BarCodeInitMobile : public QWidget {
    Q_OBJECT
public:
    explicit BarCodeInitMobile(ProductsBarcodeInitController& controller,
                               QWidget* parent = nullptr);

    MenueItems* items() const { return items_; }
    pos::EndDrawer* drawer() const { return drawer_; }

private:
    MenueItems* items_;
    pos::EndDrawer* drawer_;
};
