#include "app/core/widgets/searchable_drop_down.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/label.h"
#include "platform/ui/overlay_host.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace pos {
SearchableDropDownBase::SearchableDropDownBase(QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("searchableDropDown"));
    setStyleSheet(QStringLiteral("#searchableDropDown{border:1px solid %1;border-radius:5px}")
                      .arg(textFieldBackGround.name()));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);

    auto* icon = new QToolButton(this);
    icon->setAutoRaise(true);
    icon->setIcon(materialIcon(QStringLiteral("search"), Qt::black));
    icon->setIconSize(QSize(24, 24));
    connect(icon, &QToolButton::clicked, this, &SearchableDropDownBase::open);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 6, 6);
    row->addWidget(new label(QStringLiteral("المناطق")), 1);
    row->addWidget(icon);
}

void SearchableDropDownBase::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
    QFrame::mouseReleaseEvent(event);
}

void SearchableDropDownBase::open() {
    OverlayHost* host = OverlayHost::instance();
    if (sheet_ || !host)
        return;
    sheet_ = new SearchableDropDownSheet(this);
    host->showBottomSheet(sheet_);
}

SearchableDropDownSheet::SearchableDropDownSheet(SearchableDropDownBase* owner)
    : owner_(owner)
    , list_(new QListWidget(this)) {
    auto* clear = new iconButton({.onTap = [this] { dismiss(); }, .icon = QStringLiteral("clear")});
    clear->setObjectName(QStringLiteral("clearButton"));

    FormTextFieldOptions searchOptions;
    searchOptions.action = [this](const QString& text) {
        if (owner_)
            owner_->search(text);
        refresh();
    };
    auto* input = new formTextField(searchOptions, this);

    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int index = list_->row(item);
        if (owner_)
            owner_->choose(index);
        dismiss();
    });

    auto* column = new QVBoxLayout(this);
    column->addWidget(clear, 0, Qt::AlignLeading);
    column->addWidget(input);
    column->addWidget(list_, 1);
    refresh();
}

void SearchableDropDownSheet::refresh() {
    list_->clear();
    if (owner_)
        list_->addItems(owner_->shownTexts());
}

void SearchableDropDownSheet::dismiss() {
    Overlay::closeContaining(this);
}

} // namespace pos
