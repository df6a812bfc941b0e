#include "app/core/widgets/search_component.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/interface_fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace pos {

SearchComponent::SearchComponent(const SearchComponentOptions& options, QWidget* parent)
    : QFrame(parent)
    , hint_(options.hint)
    , shown_(new QLabel(this)) {
    setObjectName(QStringLiteral("searchComponent"));
    setStyleSheet(QStringLiteral("#searchComponent{border:1px solid %1;border-radius:5px}")
                      .arg(textFieldBackGround.name()));
    setFixedHeight(50); // the nearest whole pixel to 50.4
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("listButton"));
    button->setAutoRaise(true);
    button->setIcon(materialIcon(QStringLiteral("list"), Qt::black));
    button->setIconSize(QSize(24, 24));
    if (auto onTap = options.onTap)
        connect(button, &QToolButton::clicked, this, [onTap] { onTap(); });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 4, 0);
    row->addWidget(shown_, 1);
    row->addWidget(button);
    setText(options.text);
}

void SearchComponent::setText(const std::optional<QString>& text) {
    shown_->setText(text.value_or(hint_));
    shown_->setStyleSheet(
        QStringLiteral("color:%1").arg(text ? QStringLiteral("black") : greyColor.name()));
}

QString SearchComponent::shownText() const {
    return shown_->text();
}

} // namespace pos
