#pragma once

#include "app/core/constants/colors.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

namespace pos {

// One control of a table cell: a text button, an icon button or a switch. A cell holds one or
// several, side by side in reading order (an add-on's row: its switch, "تعديل", a delete icon).
// Each runs its action with the row it was pressed in; the screen decides what that does.
struct CellPart {
    enum class Kind { textButton, iconButton, switchButton };

    Kind kind = Kind::textButton;
    // A text button's caption; empty: the cell's own text (an order code that opens its order).
    QString text{};
    // An icon button's Material icon name.
    QString icon{};
    // A text button's text, an icon button's icon and border.
    QColor color = mainColor;
    // A switch's position: the model's data under this role, read as a truth value.
    int valueRole = Qt::CheckStateRole;
    // When set, the part shows only in rows whose data under this role is true.
    std::optional<int> shownRole{};
    // When set, the part is drawn faded and takes no press in rows whose data under this role
    // is false (a row whose request is running).
    std::optional<int> enabledRole{};
    // A button's action.
    std::function<void(int row)> onPress{};
    // A switch's action, with the value the user asks for. The switch shows the model's value,
    // so it moves when the screen changes the row: at once, or from the back-end's reply.
    std::function<void(int row, bool wished)> onToggle{};

    static CellPart textButton(QString caption, std::function<void(int row)> onPress,
                               QColor color = mainColor);
    static CellPart iconButton(QString icon, QColor color, std::function<void(int row)> onPress);
    static CellPart switchButton(int valueRole, std::function<void(int row, bool wished)> onToggle);
};

} // namespace pos
