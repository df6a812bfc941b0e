#include "app/modules/order_logs/order_logs_view.h"

#include "app/core/constants/colors.h"
#include "app/core/constants/styles.h"
#include "app/core/widgets/bar_screen.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/items_layout.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/loading_switch.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/order_logs/order_logs_controller.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kMargin = 10;

QLabel* listIcon() {
    auto* icon = new QLabel;
    icon->setPixmap(pos::materialIcon(QStringLiteral("list"), pos::greyColor).pixmap(24, 24));
    return icon;
}

QToolButton* searchIconButton() {
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("searchLogs"));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    button->setIcon(pos::materialIcon(QStringLiteral("search"), pos::mainColor));
    button->setIconSize({24, 24});
    button->setToolTip(QStringLiteral("بحث"));
    return button;
}

QWidget* entryRow(const QStringList& lines) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("logEntry"));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(2);
    for (const QString& line : lines) {
        auto* text = new pos::labelStyle(line, pos::styles{}.normal);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(text);
    }
    return row;
}

} // namespace

OrderLogsView::OrderLogsView()
    : controller_(pos::Registry::find<OrderLogsController>())
    , search_(searchIconButton())
    , field_(new pos::formTextField(
          {.label = QStringLiteral("رقم الطلب"),
           .action = [this](const QString& text) { controller_->setOrderNumber(text); },
           .type = pos::KeyboardType::number,
           .required = false,
           .prefix = listIcon(),
           .suffix = search_}))
    , entries_(new QWidget)
    , list_(new QVBoxLayout(entries_)) {
    setObjectName(QStringLiteral("orderLogsView"));
    QVBoxLayout* column = pos::barScreen(this);
    auto* page = new QVBoxLayout;
    page->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    page->addWidget(field_);
    column->addLayout(page, 1);

    entries_->setObjectName(QStringLiteral("logEntries"));
    pos::whiteBackground(entries_);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(0);
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(entries_);
    body_ = new pos::LoadingSwitch(scroller, controller_->isLoading);
    page->addWidget(body_, 1);

    connect(search_, &QToolButton::clicked, this,
            [this] { pos::launch(controller_->getLogs(), "order log"); });
    pos::disableWhile(search_, controller_->isSearching);
    pos::follow(controller_->logs, this, [this] { showLogs(); });
}

void OrderLogsView::showLogs() {
    pos::clearLayout(list_);
    bool first = true;
    for (const LogModel& entry : controller_->logs()) {
        if (!first)
            list_->addWidget(pos::divider());
        first = false;
        list_->addWidget(entryRow(logLines(entry)));
    }
    list_->addStretch(1);
}

QList<QStringList> OrderLogsView::shownEntries() const {
    QList<QStringList> shown;
    for (QWidget* row : entries_->findChildren<QWidget*>(QStringLiteral("logEntry"))) {
        QStringList lines;
        for (QLabel* line : row->findChildren<QLabel*>())
            lines << line->text();
        shown << lines;
    }
    return shown;
}

bool OrderLogsView::showsLoading() const {
    return body_->showsLoading();
}
