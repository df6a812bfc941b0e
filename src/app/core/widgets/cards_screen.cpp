/*
 * Builds a list screen from an optional application bar, a create button and two stacked pages, of
 * which the loading flag picks one. The constructor wires everything once; afterwards only the
 * flag and setCards() change what shows. Cards can be replaced while the progress page is up,
 * because the grid exists from the start and setCards() merely passes them on.
 */
#include "app/core/widgets/cards_screen.h"

#include "app/core/widgets/buttons.h"
#include "app/core/widgets/card_grid.h"
#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/services/session/signed_in_state.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace pos {

CardsScreen::CardsScreen(const Observable<bool>& isLoading, std::function<void()> onCreate,
                         QWidget* parent)
    : QWidget(parent)
    , grid_(new CardGrid) {
    setObjectName(QStringLiteral("cardsScreen"));
    // A plain QWidget subclass paints a style sheet background only with this attribute. The sheet
    // also reaches the grid's body, by the object name CardGrid gives it.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#cardsScreen, #cardGridBody{background:white}"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The screen stands above the board; opened alone there is nobody to show in the bar.
    if (SignedInState::tryCurrent())
        column->addWidget(new CustomizedAppbar(true));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 16, 20, 16);
    body->setSpacing(16);
    auto* actions = new QHBoxLayout;
    auto* create = new appButton({.caption = QStringLiteral("انشاء"),
                                  .onTap = std::move(onCreate),
                                  .height = 44,
                                  .width = 140,
                                  .icon = QStringLiteral("add")});
    create->setObjectName(QStringLiteral("createButton"));
    actions->addWidget(create);
    actions->addStretch();
    body->addLayout(actions);

    auto* pages = new QStackedLayout;
    auto* waiting = new QWidget;
    auto* centred = new QVBoxLayout(waiting);
    centred->addWidget(new ProgressIndicator, 0, Qt::AlignCenter);
    // The order of these two calls fixes the page numbers used below: 0 waits, 1 is the grid.
    pages->addWidget(waiting);
    pages->addWidget(grid_);
    body->addLayout(pages, 1);
    // Here the nested layouts join the one installed on the screen, and their widgets become its
    // children.
    column->addLayout(body, 1);

    follow(isLoading, this, [pages](bool loading) { pages->setCurrentIndex(loading ? 0 : 1); });
}

void CardsScreen::setCards(const std::vector<QWidget*>& cards) {
    grid_->setCards(cards);
}

} // namespace pos
