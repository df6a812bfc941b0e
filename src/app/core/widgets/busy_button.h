#pragma once

#include "platform/core/observable.h"

class QWidget;

namespace pos {

// Keeps a button that sends a request disabled while its request runs, and what follows it (a
// reload, a second request) with it: a double tap sends one. Every button that sends a request
// is built on it, which marks it as one.
void disableWhile(QWidget* button, const Observable<bool>& running);

// Whether `widget` is a button marked by disableWhile.
bool sendsRequests(const QWidget* widget);

} // namespace pos
