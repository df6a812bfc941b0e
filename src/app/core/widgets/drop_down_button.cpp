#include "app/core/widgets/drop_down_button.h"

#include "app/core/constants/styles.h"
#include "app/core/widgets/label.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace pos {

DropDownButtonBase::DropDownButtonBase(const QString& caption, const QStringList& texts,
                                       std::optional<int> width, QWidget* parent)
    : QWidget(parent)
    , caption_(caption)
    , combo_(new DropDownBox(this)) {
    combo_->addItems(texts);
    combo_->setPlaceholderText(caption_);
    combo_->setFrame(false);

    // The border belongs to the box around the drop-down, which keeps its own arrow.
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("dropDownBox"));
    box->setStyleSheet(QStringLiteral("#dropDownBox{border:1px solid %1;border-radius:5px}")
                           .arg(textFieldBackGround.name()));
    box->setFixedHeight(28);
    auto* inside = new QHBoxLayout(box);
    inside->setContentsMargins(4, 1, 4, 1);
    inside->addWidget(combo_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    column->addWidget(new labelStyle(caption_, styles{}.smallCustomized(Qt::black)));
    column->addWidget(box);

    if (width)
        setFixedWidth(*width);
    else
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    connect(combo_, &QComboBox::activated, this, [this](int index) {
        // The box shows the host's value; a pick only changes it through picked().
        combo_->setCurrentIndex(shown_);
        picked(index);
    });
}

void DropDownButtonBase::showIndex(int index) {
    shown_ = index;
    combo_->setCurrentIndex(index);
}

QString DropDownButtonBase::shownText() const {
    return shown_ < 0 ? caption_ : combo_->itemText(shown_);
}

} // namespace pos
