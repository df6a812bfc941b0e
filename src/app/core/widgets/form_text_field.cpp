#include "app/core/widgets/form_text_field.h"

#include "app/core/constants/colors.h"
#include "platform/ui/painted_texts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

namespace pos {
namespace {

constexpr int kCaptionPoints = 12;
// How far from the box's start edge the caption's gap begins, and the room kept at its end.
constexpr int kCaptionInset = 10;
constexpr int kPhoneLength = 11;

Qt::InputMethodHints hintsFor(KeyboardType type) {
    switch (type) {
    case KeyboardType::number:
        return Qt::ImhFormattedNumbersOnly;
    case KeyboardType::phone:
        return Qt::ImhDialableCharactersOnly;
    case KeyboardType::email:
        return Qt::ImhEmailCharactersOnly;
    case KeyboardType::url:
        return Qt::ImhUrlCharactersOnly;
    case KeyboardType::text:
        break;
    }
    return Qt::ImhNone;
}

QFont captionFont(QFont base) {
    base.setPointSize(kCaptionPoints);
    return base;
}

} // namespace

formTextField::formTextField(const FormTextFieldOptions& options, QWidget* parent)
    : QWidget(parent)
    , required_(options.required)
    , isPhone_(options.isPhone)
    , number_(options.number)
    , height_(options.height)
    , label_(options.label.value_or(QString()))
    , input_(new QLineEdit(this))
    , errorLine_(new QLabel(this))
    , controller_(options.controller) {
    input_->setFrame(false);
    input_->setAttribute(Qt::WA_MacShowFocusRect, false);
    input_->setStyleSheet(QStringLiteral("QLineEdit{background:transparent}"));
    input_->setPlaceholderText(options.hint.value_or(QString()));
    input_->setAlignment(options.textAlgin | Qt::AlignVCenter);
    input_->setInputMethodHints(hintsFor(options.number ? KeyboardType::number : options.type));
    input_->setReadOnly(options.readOnly);
    input_->setEchoMode(options.obsecure ? QLineEdit::Password : QLineEdit::Normal);
    input_->installEventFilter(this);
    setEnabled(options.enabled);
    setFocusProxy(input_);

    errorLine_->setFont(captionFont(errorLine_->font()));
    QPalette red = errorLine_->palette();
    red.setColor(QPalette::WindowText, redColor);
    errorLine_->setPalette(red);
    errorLine_->hide();

    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);
    if (options.prefix)
        row->addWidget(options.prefix);
    row->addWidget(input_, 1);
    if (options.suffix)
        row->addWidget(options.suffix);

    auto* column = new QVBoxLayout(this);
    const int captionRoom = label_.isEmpty() ? 0 : QFontMetrics(captionFont(font())).height() / 2;
    column->setContentsMargins(0, captionRoom, 0, 0);
    column->setSpacing(0);
    auto* box = new QWidget(this);
    box->setLayout(row);
    box->setFixedHeight(height_ - captionRoom);
    column->addWidget(box);
    column->addWidget(errorLine_);
    column->addStretch();

    setFixedHeight(height_);
    if (options.width)
        setFixedWidth(*options.width);
    else
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    if (controller_) {
        input_->setText(controller_->text());
        connect(controller_, &TextController::textChanged, input_, [this](const QString& text) {
            if (input_->text() != text)
                input_->setText(text);
        });
    } else if (options.initialValue) {
        input_->setText(*options.initialValue);
    }
    auto action = options.action;
    auto onNumber = options.onNumber;
    connect(input_, &QLineEdit::textEdited, this, [this, action, onNumber](const QString& text) {
        if (controller_)
            controller_->setText(text);
        if (action)
            action(text);
        if (onNumber && number_) {
            if (const auto value = number())
                onNumber(*value);
        }
    });
    if (auto confirm = options.onConfirm)
        connect(input_, &QLineEdit::returnPressed, this, [this, confirm] { confirm(text()); });
    if (options.focusNode) {
        connect(options.focusNode, &FocusNode::focusRequested, input_,
                [this] { input_->setFocus(Qt::OtherFocusReason); });
    }
}

QString formTextField::text() const {
    return input_->text();
}

void formTextField::setObsecure(bool obsecure) {
    input_->setEchoMode(obsecure ? QLineEdit::Password : QLineEdit::Normal);
}

std::optional<Number> formTextField::number() const {
    const QString typed = text();
    if (typed.isEmpty() && !required_)
        return Number(0);
    return readNumberInput(typed, number_.value_or(NumberKind::decimal));
}

QString formTextField::check(const QString& text) const {
    if (text.isEmpty() && required_)
        return QStringLiteral("مطلوب");
    if (number_ && !text.isEmpty() && !number())
        return numberInputError();
    if (isPhone_ && text.size() != kPhoneLength)
        return QStringLiteral("ادخل رقم هاتف صحيح");
    return {};
}

bool formTextField::validate() {
    showError(check(text()));
    return !hasError();
}

void formTextField::showError(const QString& error) {
    error_ = error;
    errorLine_->setText(error_);
    errorLine_->setVisible(hasError());
    setFixedHeight(hasError() ? height_ * 3 / 2 : height_);
    update();
}

QSize formTextField::minimumSizeHint() const {
    QSize least = QWidget::minimumSizeHint();
    if (!label_.isEmpty()) {
        const qreal caption = QFontMetricsF(captionFont(font())).horizontalAdvance(label_);
        least.setWidth(std::max(least.width(), int(std::ceil(caption)) + kCaptionInset * 2 + 8));
    }
    return least;
}

QRect formTextField::outline() const {
    const int top = label_.isEmpty() ? 0 : QFontMetrics(captionFont(font())).height() / 2;
    return QRect(0, top, width(), height_ - top).adjusted(1, 1, -1, -1);
}

void formTextField::paintEvent(QPaintEvent*) {
    QColor border = textFieldBackGround;
    if (hasError())
        border = redColor;
    else if (input_->hasFocus())
        border = mainColor;
    else if (!isEnabled())
        border.setAlphaF(0.5);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect box = outline();
    // The caption sits on the top edge, with the edge left out behind it, so that whatever is
    // behind the input shows through.
    const QFont caption = captionFont(font());
    const QFontMetrics metrics(caption);
    const QRect gap =
        QStyle::visualRect(layoutDirection(), rect(),
                           QRect(10, 0, metrics.horizontalAdvance(label_) + 8, metrics.height()));
    if (!label_.isEmpty())
        painter.setClipRegion(QRegion(rect()).subtracted(gap));
    painter.setPen(QPen(border, input_->hasFocus() || hasError() ? 2 : 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box, 5, 5);
    if (label_.isEmpty())
        return;
    painter.setClipping(false);
    painter.setFont(caption);
    painter.setPen(hasError() ? redColor : (input_->hasFocus() ? mainColor : greyColor));
    painted_texts::drawText(painter, gap, Qt::AlignCenter, label_);
}

bool formTextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == input_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return QWidget::eventFilter(watched, event);
}

bool Form::validate() {
    bool passed = true;
    for (auto* field : findChildren<formTextField*>()) {
        // An input belongs to the nearest form around it.
        QWidget* owner = field->parentWidget();
        while (owner && !qobject_cast<Form*>(owner))
            owner = owner->parentWidget();
        if (owner == this)
            passed = field->validate() && passed;
    }
    return passed;
}

} // namespace pos
