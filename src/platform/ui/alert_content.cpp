#include "platform/ui/alert_content.h"

#include "platform/ui/overlay.h"
#include "platform/ui/wrapped_text.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace pos {

namespace {

QColor kindColor(AlertKind kind) {
    switch (kind) {
    case AlertKind::error:
        return QColor(0xD3, 0x2F, 0x2F);
    case AlertKind::success:
        return QColor(0x4C, 0xAF, 0x50);
    case AlertKind::info:
        return QColor(0x19, 0x76, 0xD2);
    case AlertKind::warning:
        return QColor(0xF5, 0x7C, 0x00);
    }
    return Qt::black;
}

constexpr int kContentWidth = 360;

WrappedText* textLabel(const QString& text, const QString& name, int pointSize, bool bold) {
    auto* label = new WrappedText(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QPushButton* flatButton(const QString& text) {
    auto* button = new QPushButton(text);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The message's own height while the window has room for it; a shorter window scrolls it.
class MessageArea : public QScrollArea {
public:
    explicit MessageArea(WrappedText* message) {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        // Never taller than the message: an expanding area would stretch the whole card.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        setWidget(message);
        viewport()->setAutoFillBackground(false);
        message->setAutoFillBackground(false);
    }

    QSize sizeHint() const override {
        return {kContentWidth, widget()->heightForWidth(kContentWidth) + 2 * frameWidth()};
    }
    // Three lines at least, so that a short window still shows where the text goes on.
    QSize minimumSizeHint() const override {
        const int lines = qMin(3, qMax(1, widget()->heightForWidth(kContentWidth) /
                                              widget()->fontMetrics().lineSpacing()));
        return {kContentWidth, lines * widget()->fontMetrics().lineSpacing()};
    }
};

QWidget* column(WrappedText* title, WrappedText* message, QBoxLayout* buttons) {
    // The column's width is fixed, so the title's hint is its height at that width; a column
    // whose height followed its width would take more than it needs.
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* content = new QWidget;
    // Wrapped text needs a known width to get its height.
    content->setFixedWidth(kContentWidth);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(title);
    layout->addWidget(new MessageArea(message), 1);
    layout->addLayout(buttons);
    return content;
}

} // namespace

QWidget* alertContent(AlertKind kind, const QString& title, const QString& message,
                      QPushButton** confirm) {
    WrappedText* titleLabel = textLabel(title, QStringLiteral("title"), 18, true);
    titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(kindColor(kind).name()));
    *confirm = new QPushButton(DialogService::confirmButtonText());
    (*confirm)->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white;"
                                             " border-radius: 6px; padding: 8px 24px; }")
                                  .arg(kindColor(kind).name()));
    Overlay::markPrimary(*confirm);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(*confirm);
    buttons->addStretch();
    return column(titleLabel, textLabel(message, QStringLiteral("message"), 15, false), buttons);
}

QWidget* confirmationContent(const QString& title, const QString& message,
                             const ConfirmationAnswers& answers, QPushButton** yes,
                             QPushButton** no) {
    *yes = flatButton(answers.yes);
    *no = flatButton(answers.no);
    Overlay::markPrimary(answers.enterSaysNo ? *no : *yes);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(*yes);
    buttons->addWidget(*no);
    return column(textLabel(title, QStringLiteral("title"), 18, true),
                  textLabel(message, QStringLiteral("message"), 15, false), buttons);
}

} // namespace pos
