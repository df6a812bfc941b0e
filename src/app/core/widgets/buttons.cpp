#include "app/core/widgets/buttons.h"

#include "app/core/widgets/focus_mark.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/sizer.h"

#include <QHBoxLayout>
#include <QPainter>

namespace pos {
namespace {

QString rgba(const QColor& c) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(c.alpha());
}

// One look for every button: the fill darkens while pressed and fades while disabled.
QString buttonSheet(const QColor& fill, const QColor& border, const QColor& text, int radius) {
    const QColor pressed = fill.alpha() == 0 ? QColor(0, 0, 0, 30) : fill.darker(115);
    QColor faded = fill;
    faded.setAlphaF(fill.alphaF() * 0.5);
    return QStringLiteral("QPushButton{background:%1;border:1px solid %2;border-radius:%3px;"
                          "color:%4;padding:0 8px}"
                          "QPushButton:pressed{background:%5}"
                          "QPushButton:disabled{background:%6}")
        .arg(rgba(fill), rgba(border))
        .arg(radius)
        .arg(rgba(text), rgba(pressed), rgba(faded));
}

void onClick(QPushButton* button, std::function<void()> callback) {
    if (callback)
        QObject::connect(button, &QPushButton::clicked, button, [callback] { callback(); });
}

} // namespace

KitButton::KitButton(const QString& text, int radius, QWidget* parent)
    : QPushButton(text, parent)
    , radius_(radius) {
    followKeyboardFocus(this);
}

void KitButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasKeyboardFocus(this))
        return;
    QPainter painter(this);
    paintFocusMark(painter, QRectF(rect()), radius_);
}

appButton::appButton(const AppButtonOptions& options, QWidget* parent)
    : KitButton(options.caption, 10, parent) {
    const QColor color = options.color.value_or(mainColor);
    const TextStyle style = options.style.value_or(styles{}.subtitleWhite);
    setFont(style.font());
    setStyleSheet(buttonSheet(color, color, style.color, 10));
    setFixedHeight(options.height.value_or(56));
    if (options.width)
        setFixedWidth(*options.width);
    else
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (options.icon) {
        // Icon, gap and caption are centred together, which the button's own icon is not.
        setText(QString());
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(8, 0, 8, 0);
        row->setSpacing(0);
        auto* icon = new QLabel;
        icon->setPixmap(materialIcon(*options.icon, Qt::white).pixmap(24, 24));
        auto* caption = new labelStyle(options.caption, style);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addStretch();
        row->addWidget(icon);
        row->addWidget(new sizer);
        row->addWidget(caption);
        row->addStretch();
        // The button's own size hint knows nothing of the row: without a width given, it is at
        // least as wide as icon and caption need.
        if (!options.width)
            setMinimumWidth(row->sizeHint().width());
    }
    onClick(this, options.onTap);
}

appButton* searchButton(std::function<void()> onTap) {
    auto* button = new appButton({.caption = QStringLiteral("بحث"),
                                  .onTap = std::move(onTap),
                                  .height = 40,
                                  .width = 112,
                                  .style = styles{}.normalCustom(Qt::white),
                                  .icon = QStringLiteral("search")});
    button->setObjectName(QStringLiteral("searchButton"));
    return button;
}

iconButton::iconButton(const IconButtonOptions& options, QWidget* parent)
    : KitButton(QString(), 5, parent) {
    setFixedSize(40, 40);
    setStyleSheet(buttonSheet(Qt::white, options.color, options.color, 5));
    setIcon(materialIcon(options.icon, options.color, 20));
    setIconSize(QSize(20, 20));
    onClick(this, options.onTap);
}

textButton::textButton(const TextButtonOptions& options, QWidget* parent)
    : KitButton(options.text, 5, parent) {
    const TextStyle style = options.style.value_or(styles{}.normal);
    setFont(style.font());
    setFlat(true);
    setStyleSheet(buttonSheet(Qt::transparent, Qt::transparent, style.color, 5));
    onClick(this, options.onPressed);
}

} // namespace pos
