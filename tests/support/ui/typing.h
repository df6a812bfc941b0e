#pragma once

#include <QString>

class QWidget;

namespace pos::test {

// Types any text, Arabic included, one key event per character (QTest::keyClicks takes only
// Latin-1).
void typeText(QWidget* widget, const QString& text);

} // namespace pos::test
