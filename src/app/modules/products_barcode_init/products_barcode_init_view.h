#pragma once

#include <QWidget>

class ProductsBarcodeInitController;
class QVBoxLayout;

namespace pos {
class NarrowFollower;
}

// The barcode set-up screen under the wide bar: BarCodeInitMobile on a narrow window, else
// BarCodeInitDesktop.
class ProductsBarcodeInitView : public QWidget {
    Q_OBJECT
public:
    ProductsBarcodeInitView();

    QWidget* form() const { return form_; }

private:
    void arrange(bool narrow);

    ProductsBarcodeInitController* controller_;
    QVBoxLayout* column_;
    QWidget* form_ = nullptr;
    pos::NarrowFollower* narrow_;
};
