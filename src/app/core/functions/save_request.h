#pragma once

#include "app/data/online/response_model.h"
#include "platform/core/observable.h"

#include <QObject>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace pos {

// The one save (or delete) of a dialog at a time, judged as the back office judges them: a reply
// whose "status" is true has gone through; false shows the reply's message in the error alert and
// leaves the dialog as it is for a new try; a request that could not be sent, or whose reply does
// not read, tells the user that nothing was saved and writes the detail to the log. Keep one as a
// member of the object the dialog's state lives in.
class SaveRequest : public QObject {
    Q_OBJECT
public:
    using Send = std::function<QCoro::Task<ResponseModel>()>;

    explicit SaveRequest(QObject* parent = nullptr);

    // Set while a request runs; the dialog holds its buttons back meanwhile.
    Observable<bool> isSaving{false};

    // Sends the request `send` makes, unless one is running already (a second press sends
    // nothing). Gives the accepted reply; none when it was refused, failed or not sent, and none
    // once this object has gone, when nobody is told anything.
    QCoro::Task<std::optional<ResponseModel>> run(Send send);
};

} // namespace pos
