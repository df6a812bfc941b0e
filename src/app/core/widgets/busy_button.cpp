#include "app/core/widgets/busy_button.h"

#include <QWidget>

namespace pos {
namespace {

constexpr char kSends[] = "posSendsRequests";

} // namespace

void disableWhile(QWidget* button, const Observable<bool>& running) {
    button->setProperty(kSends, true);
    follow(running, button, [button](bool busy) { button->setEnabled(!busy); });
}

bool sendsRequests(const QWidget* widget) {
    return widget->property(kSends).toBool();
}

} // namespace pos
