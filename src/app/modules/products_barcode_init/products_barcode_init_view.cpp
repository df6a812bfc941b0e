/*
 * Shows the barcode set-up in a form that fits the window's width and builds a fresh one when
 * narrow_ reports a change; the picked product lives in the controller both forms share, so it
 * outlives the swap.
 */
#include "app/modules/products_barcode_init/products_barcode_init_view.h"

#include "app/core/widgets/bar_screen.h"
#include "app/core/widgets/narrow_follower.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/products_barcode_init/products_barcode_init_controller.h"
#include "app/modules/products_barcode_init/widgets/bar_code_init.h"
#include "platform/core/navigation/registry.h"

#include <QVBoxLayout>

ProductsBarcodeInitView::ProductsBarcodeInitView()
    : controller_(pos::Registry::find<ProductsBarcodeInitController>()) {
    setObjectName(QStringLiteral("productsBarcodeInitView"));
    pos::whiteBackground(this);
    column_ = pos::barScreen(this);
    narrow_ = new pos::NarrowFollower(this, [this](bool narrow) { arrange(narrow); });
    arrange(narrow_->isNarrow());
}

void ProductsBarcodeInitView::arrange(bool narrow) {
    QWidget* fresh = narrow ? static_cast<QWidget*>(new BarCodeInitMobile(*controller_))
                            : new BarCodeInitDesktop(*controller_);
    if (form_) {
        // replaceWidget hands back the old form's layout item, which the caller must delete; the
        // form itself is still alive after that.
        delete column_->replaceWidget(form_, fresh);
        form_->hide();
        form_->deleteLater();
    } else {
        column_->addWidget(fresh, 1);
    }
    form_ = fresh;
}
