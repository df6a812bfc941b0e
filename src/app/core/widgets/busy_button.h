#pragma once

#include "platform/core/observable.h"

class QWidget;

namespace pos {

// Keeps a button that sends a request disabled while its request runs: a double tap sends one.
void disableWhile(QWidget* button, const Observable<bool>& running);

} // namespace pos
