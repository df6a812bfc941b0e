#pragma once

#include "platform/core/dialog_service.h"

class QPushButton;
class QWidget;

namespace pos {

// The body of an alert: its title, its text and the single confirmation button.
QWidget* alertContent(AlertKind kind, const QString& title, const QString& message,
                      QPushButton** confirm);

// The body of a confirmation: title, centred message, then its two answers ("نعم" and "لا").
QWidget* confirmationContent(const QString& title, const QString& message,
                             const ConfirmationAnswers& answers, QPushButton** yes,
                             QPushButton** no);

} // namespace pos
