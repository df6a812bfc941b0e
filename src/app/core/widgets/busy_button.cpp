#include "app/core/widgets/busy_button.h"

#include <QWidget>

namespace pos {

void disableWhile(QWidget* button, const Observable<bool>& running) {
    button->setEnabled(!running());
    QObject::connect(&running, &ObservableBase::changed, button,
                     [button, &running] { button->setEnabled(!running()); });
}

} // namespace pos
