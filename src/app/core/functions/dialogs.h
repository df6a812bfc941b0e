#pragma once

#include <QString>
#include <functional>

// The result alerts every screen shows after a request, and the shared confirmation.
void renderError(const QString& message);
void renderSuccess(const QString& message);

// "نعم" runs the action and nothing else: an action that wants the dialog gone closes it
// (pos::DialogService::instance()->closeTopDialog()). "لا" and a tap outside close it.
void areYouSure(std::function<void()> action, const QString& message, const QString& title);
