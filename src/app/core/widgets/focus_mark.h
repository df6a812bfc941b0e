#pragma once

class QPainter;
class QRectF;
class QWidget;

namespace pos {

// Makes `widget` remember whether the keyboard gave it its focus (Tab, Backtab, a shortcut) and
// repaint as the focus comes and goes.
void followKeyboardFocus(QWidget* widget);
// True while `widget` holds a focus the keyboard gave it: the kit's controls then draw their
// focus mark. A focus taken by a click draws none, so a pressed button does not stay framed.
bool hasKeyboardFocus(const QWidget* widget);
// The focus mark: a dark green ring just inside `bounds`, seen on white, green and red fills.
void paintFocusMark(QPainter& painter, const QRectF& bounds, qreal radius);

} // namespace pos
