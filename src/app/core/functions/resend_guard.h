#pragma once

#include "platform/core/http/request_errors.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace pos {

// The rule against a second record from a lost reply, for every request that creates or changes
// a money or stock record. A request whose outcome is unknown (it may have reached the back-end,
// and its reply was lost) is told as such: an alert says the operation may have been done and
// where to check, and the next press that would send the same content asks first ("ارسال مرة
// أخرى" / "رجوع", Enter going back) instead of sending at once. A reply of any kind, a request
// that was not sent, or other content sends at once again. It decides nothing about a request on
// its way: keep it beside the action's busy flag (`SaveRequest`, `disableWhile`), which keeps
// one request at a time.
//
//     pos::ResendGuard resend_{QStringLiteral("قد تكون الدفعة قد حُفظت. ...")};
//     // the press:
//     if (resend_.holdsBack(content, [guard] { if (guard) pos::launch(guard->send(), "..."); }))
//         return;
//     // where the request ends (the kind taken in the catch, with pos::failureKind):
//     if (!guard) co_return;
//     resend_.ended(content, failure);
class ResendGuard {
public:
    // `unknownOutcome` says, for one action, that it may have been done and how to check it.
    explicit ResendGuard(QString unknownOutcome);

    // True when the press that would send `content` waits for the cashier's word, because the
    // last request of this very content ended with its outcome unknown: the question shows, and
    // `resend` runs on "ارسال مرة أخرى" ("رجوع" sends nothing). The question may outlive the
    // caller: `resend` checks that its owner is still there.
    bool holdsBack(const QByteArray& content, std::function<void()> resend) const;

    // The request of `content` ended: answered (no failure), whatever the answer says, or failed.
    // An unknown outcome shows the alert and makes the next press of the same content ask first;
    // anything else clears the question, and the caller tells a refusal or a request not sent in
    // its own words, as it always has.
    void ended(const QByteArray& content, std::optional<FailureKind> failure);

private:
    QString unknownOutcome_;
    std::optional<QByteArray> unanswered_;
};

} // namespace pos
