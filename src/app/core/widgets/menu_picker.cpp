#include "app/core/widgets/menu_picker.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/interface_fonts.h"

#include <QMenu>

namespace pos {

MenuPicker::MenuPicker(const QString& label, std::function<QStringList()> entries,
                       std::function<void(int)> onChosen, QWidget* parent)
    : QPushButton(label, parent)
    , entries_(std::move(entries))
    , onChosen_(std::move(onChosen)) {
    setFont(QFont(labelFontFamily()));
    setMinimumHeight(40);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPushButton{background:white;border:1px solid %1;"
                                 "border-radius:5px;padding:6px 14px;color:black}")
                      .arg(textFieldBackGround.name()));
    connect(this, &QPushButton::clicked, this, [this] { openMenu(); });
}

QMenu* MenuPicker::openMenu() {
    if (menu_)
        menu_->deleteLater();
    menu_ = new QMenu(this);
    menu_->setFont(font());
    const QStringList entries = entries_();
    for (int i = 0; i < entries.size(); ++i) {
        QAction* entry = menu_->addAction(entries[i]);
        // The host may rebuild this picker when it hears the choice: run it after the menu has
        // let go of the action.
        connect(entry, &QAction::triggered, this, [this, i] {
            QMetaObject::invokeMethod(
                this, [this, i] { onChosen_(i); }, Qt::QueuedConnection);
        });
    }
    menu_->popup(mapToGlobal(QPoint(0, height())));
    return menu_;
}

} // namespace pos
