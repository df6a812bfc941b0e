#include "app/core/widgets/picture_box.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/network_image.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace pos {

PictureBox::PictureBox(const std::optional<QString>& picked, const std::optional<QString>& address,
                       std::function<void()> onTap, QWidget* parent)
    : QFrame(parent)
    , onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("pictureBox"));
    setFixedHeight(kHeight);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("#pictureBox { border: 1px solid #9E9E9E; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    const QSize size(kHeight - 12, kHeight - 12);
    if (picked) {
        auto* picture = new QLabel;
        picture->setObjectName(QStringLiteral("pickedPicture"));
        picture->setPixmap(
            QPixmap(*picked).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        layout->addWidget(picture, 0, Qt::AlignCenter);
    } else if (address && !address->isEmpty()) {
        layout->addWidget(
            new NetworkImage(*address, size,
                             materialIcon(QStringLiteral("upload"), greyColor, size.height())),
            0, Qt::AlignCenter);
    } else {
        auto* icon = new QLabel;
        icon->setPixmap(materialIcon(QStringLiteral("upload"), greyColor, 40).pixmap(40));
        layout->addWidget(icon, 0, Qt::AlignCenter);
        layout->addWidget(new QLabel(QStringLiteral("قم بإرفاق صورة لا تتعدي ال 512KB")), 0,
                          Qt::AlignCenter);
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint()) && onTap_)
        onTap_();
}

} // namespace pos
