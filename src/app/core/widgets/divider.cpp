#include "app/core/widgets/divider.h"

#include <QFrame>

namespace pos {

QFrame* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color:#E0E0E0"));
    return line;
}

} // namespace pos
