#pragma once

#include "support/core/fake_backend.h"
#include "support/core/scoped_stores.h"
#include "support/ui/app_window.h"

#include <QAbstractItemView>
#include <QSize>
#include <QStringList>
#include <memory>

class QWidget;

namespace pos {
class ActionCellDelegate;
}

namespace treasury_view {

// The currency the screens' amounts end in, in these tests.
inline const QString kSuffix = QStringLiteral("ج.م");

// The back office's money screens in a main window over the route table, above an idle board,
// against the fake back-end.
class MoneyWindow {
public:
    // `who` as board::signIn takes it; `config` the vendor's configuration.
    MoneyWindow(QSize size, const QString& who = QStringLiteral("owner"),
                const char* config = R"({"is_restaurant":1})");
    ~MoneyWindow();

    // Pushes the route and gives its page once the window shows it.
    QWidget* open(const QString& route);
    QWidget& window() { return app_->window(); }
    // What was sent, one line a request: the method, the path and the query decoded.
    QStringList sent() const;

    pos::test::FakeBackend backend;

private:
    pos::test::ScopedInstallationSettings settings_;
    std::unique_ptr<pos::test::AppWindow> app_;
};

// The texts of a model's row.
QStringList rowTexts(const QAbstractItemModel& model, int row);
QStringList headings(const QAbstractItemModel& model);
// Clicks the part of an action cell.
void clickPart(QAbstractItemView& table, pos::ActionCellDelegate& cells, int row, int column,
               int part);

} // namespace treasury_view
