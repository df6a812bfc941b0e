#include "app/data/online/response_model.h"

#include "platform/core/json/value.h"

#include <limits>
#include <stdexcept>

ResponseModel ResponseModel::fromMap(const reading::Value& map) {
    if (!map.isObject())
        throw std::runtime_error("reply: not an object");
    const auto status = map.member("status");
    if (!status || !status->isBoolean())
        throw std::runtime_error("status: not a boolean");
    const auto message = map.member("message");
    if (!message || !message->isString())
        throw std::runtime_error("message: not a text");

    ResponseModel model;
    model.status = status->boolean();
    model.message = QString::fromStdString(std::string(message->string()));
    const auto data = map.member("data");
    if (!data || !data->isObject())
        return model;
    const auto id = data->member("id");
    if (!id || id->isNull())
        model.id = 0;
    else if (id->isInteger() && id->integer() >= std::numeric_limits<int>::min() &&
             id->integer() <= std::numeric_limits<int>::max())
        model.id = int(id->integer());
    return model;
}
