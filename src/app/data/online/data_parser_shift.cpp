#include "app/data/online/data_parser_shift.h"

#include "app/data/online/api_request.h"
#include "app/data/online/reading_off_thread.h"
#include "app/data/online/reply_reading.h"
#include "app/models/json_writing.h"

using nlohmann::ordered_json;

QCoro::Task<CloseShiftModel> DataParser::closeShift(Number inHand) {
    const ordered_json body{{"in_hand", inHand.toJson()}};
    const pos::ApiReply reply =
        co_await ApiRequest::postRequest(body, endPoints().closeShift, true);
    replies::debugBody("close shift", reply);
    co_return co_await replies::readOffThread(reply, &replies::dataRecord<CloseShiftModel>);
}
