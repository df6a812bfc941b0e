#pragma once

#include "app/modules/home/home_controller.h"
#include "platform/core/navigation/registry.h"
#include "support/core/board_fixture.h"
#include "support/core/fake_clock.h"
#include "support/core/picker_backend.h"
#include "support/core/recording_dialogs.h"
#include "support/core/recording_url_opener.h"

#include <QStringList>

namespace treasury {

inline const QString kRestaurant = QStringLiteral(R"({"is_restaurant":1})");
inline const QString kMarket = QStringLiteral("{}");

// The back office's money screens against the fake back-end, signed in as the owner on the
// afternoon of 2024-03-05, recording the alerts and the addresses opened.
struct TreasuryWorld : pos::test::PickerBackend {
    explicit TreasuryWorld(const QString& config = kRestaurant)
        : PickerBackend(config) {
        board::signInOwner(*pos::Registry::find<HomeController>());
        backend.setDefaultReply({200, "[]"});
    }

    // The alerts shown, as "title: message".
    QStringList alerts() const { return dialogs.alertLines(); }

    pos::test::RecordingDialogs dialogs;
    pos::test::RecordingUrlOpener urls;
    pos::test::FakeClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 30))};
};

// Orders of the list form, with what the review reads of them.
inline QByteArray order(int id, const char* type, double amount, const char* extra = "") {
    return QStringLiteral(R"({"id":%1,"order_code":"C%1","order_type":"%2","order_amount":%3,)"
                          R"("coupon_discount_amount":0,"total_tax_amount":0%4})")
        .arg(id)
        .arg(QLatin1String(type))
        .arg(amount, 0, 'f', 2)
        .arg(QLatin1String(extra))
        .toUtf8();
}

inline QByteArray list(std::initializer_list<QByteArray> orders) {
    QByteArray body = "[";
    for (const QByteArray& one : orders)
        body += (body.size() > 1 ? "," : "") + one;
    return body + "]";
}

} // namespace treasury
