#include "app/modules/home/widgets/table_choices.h"

#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/menu_picker.h"
#include "app/core/widgets/sizer.h"
#include "app/modules/home/home_controller.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay.h"

#include <QVBoxLayout>

namespace {

constexpr int kDialogWidth = 240;

QString tableLabel(const std::optional<MasterData>& chosen) {
    return chosen && chosen->name && !chosen->name->isEmpty() ? *chosen->name
                                                              : QStringLiteral("اختر الطاولة");
}

// The menu lists the tables as they are when it opens; the label follows the board's choice,
// whoever changes it. Nothing is read once the board has gone.
pos::MenuPicker* tablePicker(QPointer<HomeController> board, const TableChoices::Choice& choice,
                             QWidget* parent) {
    auto& chosen = choice.chosen;
    const auto& tables = choice.tables;
    auto* picker = new pos::MenuPicker(
        QString(),
        [board, &tables] {
            QStringList names;
            if (!board)
                return names;
            for (const MasterData& table : tables())
                names << table.name.value_or(QString());
            return names;
        },
        [board, &tables, &chosen](int index) {
            if (board && index >= 0 && index < int(tables().size()))
                chosen.set(tables()[size_t(index)]);
        },
        parent);
    pos::follow(chosen, picker, [picker](const std::optional<MasterData>& table) {
        picker->setLabel(tableLabel(table));
    });
    return picker;
}

} // namespace

TableChoices::TableChoices(HomeController& home, const Choice& first, const Choice& second,
                           Move move, const char* what, QWidget* parent)
    : QWidget(parent)
    , homeController(&home) {
    setFixedWidth(kDialogWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const Choice* choice : {&first, &second}) {
        layout->addWidget(new pos::label(choice->caption));
        layout->addWidget(new pos::sizer());
        layout->addWidget(tablePicker(homeController, *choice, this));
        layout->addWidget(new pos::sizer());
    }
    layout->addWidget(new pos::sizer());

    QPointer<HomeController> board = homeController;
    auto* confirm =
        new pos::appButton({.caption = QStringLiteral("تأكيد"), .onTap = [board, move, what] {
                                if (!board || !board->fromTable() || !board->toTable())
                                    return;
                                pos::launch(((*board).*move)(), what);
                            }});
    confirm->setObjectName(QStringLiteral("confirmMove"));
    pos::Overlay::markPrimary(confirm);
    layout->addWidget(confirm);
    pos::disableWhile(confirm, home.movingTables);

    connect(&home, &HomeController::tablesMoved, this,
            [this] { pos::Overlay::closeContaining(this); });
}

void showTitledDialog(const QString& title, QWidget* content) {
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    auto* heading =
        new pos::labelStyle(title, pos::styles{}.subtitle, {.textAlign = Qt::AlignCenter});
    heading->setObjectName(QStringLiteral("title"));
    layout->addWidget(heading);
    layout->addWidget(new pos::sizer());
    layout->addWidget(content);
    showDefaultAlert(body);
}
