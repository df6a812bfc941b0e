#include "platform/ui/inspector/inspector_panel.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace pos {

namespace {

QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPointSize(18);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

InspectorPanel::InspectorPanel(QWidget* window, QString password)
    : QWidget(window)
    , window_(window)
    , password_(std::move(password))
    , pages_(new QStackedLayout(this)) {
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);
    // The inspector's own texts stay in the toolkit's language and direction.
    setLayoutDirection(Qt::LeftToRight);
    pages_->addWidget(passwordPage());
    pages_->addWidget(dashboardPage());

    window->installEventFilter(this);
    setGeometry(window->rect());
    raise();
    show();
    field_->setFocus();
}

bool InspectorPanel::showsDashboard() const {
    return pages_->currentIndex() == 1;
}

void InspectorPanel::submit() {
    if (field_->text() == password_) {
        field_->clear();
        pages_->setCurrentIndex(1);
        return;
    }
    field_->clear();
    error_->show();
}

bool InspectorPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize)
        setGeometry(window_->rect());
    return QWidget::eventFilter(watched, event);
}

QWidget* InspectorPanel::passwordPage() {
    auto* page = new QWidget;
    field_ = new QLineEdit;
    field_->setObjectName(QStringLiteral("password"));
    field_->setEchoMode(QLineEdit::Password);
    field_->setPlaceholderText(QStringLiteral("Password"));
    field_->setMaximumWidth(320);
    error_ = new QLabel(QStringLiteral("Wrong password"));
    error_->setObjectName(QStringLiteral("error"));
    error_->setStyleSheet(QStringLiteral("color: #d32f2f;"));
    error_->hide();
    auto* enter = new QPushButton(QStringLiteral("Open"));
    enter->setObjectName(QStringLiteral("open"));
    auto* close = new QPushButton(QStringLiteral("Close"));
    connect(field_, &QLineEdit::returnPressed, this, &InspectorPanel::submit);
    connect(enter, &QPushButton::clicked, this, &InspectorPanel::submit);
    connect(close, &QPushButton::clicked, this, &QObject::deleteLater);

    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    layout->addWidget(heading(QStringLiteral("HTTP inspector")), 0, Qt::AlignHCenter);
    layout->addWidget(field_, 0, Qt::AlignHCenter);
    layout->addWidget(error_, 0, Qt::AlignHCenter);
    layout->addWidget(enter, 0, Qt::AlignHCenter);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    layout->addStretch();
    return page;
}

QWidget* InspectorPanel::dashboardPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("dashboard"));
    auto* empty = new QLabel(QStringLiteral("No requests recorded"));
    empty->setObjectName(QStringLiteral("empty"));
    auto* close = new QPushButton(QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &QObject::deleteLater);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(heading(QStringLiteral("Requests")));
    layout->addWidget(empty, 1, Qt::AlignCenter);
    layout->addWidget(close, 0, Qt::AlignRight);
    return page;
}

} // namespace pos
