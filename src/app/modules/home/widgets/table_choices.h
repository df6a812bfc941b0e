#pragma once

#include "app/models/order/master_data.h"
#include "platform/core/observable.h"

#include <QPointer>
#include <QWidget>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

class HomeController;

// The body the table dialogs share: two labelled table pickers over the board's lists, storing
// into the board's own choices (so they outlive the dialog), and "تأكيد", which starts the move
// once both tables are chosen. The dialog closes itself when the board reports a move.
class TableChoices : public QWidget {
    Q_OBJECT
public:
    struct Choice {
        QString caption;
        const pos::Observable<std::vector<MasterData>>& tables;
        pos::Observable<std::optional<MasterData>>& chosen;
    };
    using Move = QCoro::Task<> (HomeController::*)();

    TableChoices(HomeController& home, const Choice& first, const Choice& second, Move move,
                 const char* what, QWidget* parent = nullptr);

private:
    // The dialog is an overlay and may outlive the board it was opened on.
    QPointer<HomeController> homeController;
};

// Shows `content` in the shared dialog under a bold title.
void showTitledDialog(const QString& title, QWidget* content);
