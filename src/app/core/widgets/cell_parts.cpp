/*
 * Factories that fill in a CellPart for each kind of control; fields they don't set keep their
 * defaults, so callers add shownRole or enabledRole to the result.
 */
#include "app/core/widgets/cell_parts.h"

namespace pos {

CellPart CellPart::textButton(QString caption, std::function<void(int row)> onPress, QColor color) {
    CellPart part;
    part.kind = Kind::textButton;
    part.text = std::move(caption);
    part.color = std::move(color);
    part.onPress = std::move(onPress);
    return part;
}

CellPart CellPart::iconButton(QString icon, QColor color, std::function<void(int row)> onPress) {
    CellPart part;
    part.kind = Kind::iconButton;
    part.icon = std::move(icon);
    part.color = std::move(color);
    part.onPress = std::move(onPress);
    return part;
}

// The colour stays at its default, and `onPress` stays empty: a switch reports through `onToggle`.
CellPart CellPart::switchButton(int valueRole, std::function<void(int row, bool wished)> onToggle) {
    CellPart part;
    part.kind = Kind::switchButton;
    part.valueRole = valueRole;
    part.onToggle = std::move(onToggle);
    return part;
}

} // namespace pos
