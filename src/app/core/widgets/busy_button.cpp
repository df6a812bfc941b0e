#include "app/core/widgets/busy_button.h"

#include <QWidget>

namespace pos {

void disableWhile(QWidget* button, const Observable<bool>& running) {
    follow(running, button, [button](bool busy) { button->setEnabled(!busy); });
}

} // namespace pos
