#include "app/data/online/response_model.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

ResponseModel ResponseModel::fromMap(const nlohmann::json& map) {
    if (!map.is_object())
        throw std::runtime_error("reply: not an object");
    const auto status = map.find("status");
    if (status == map.end() || !status->is_boolean())
        throw std::runtime_error("status: not a boolean");
    const auto message = map.find("message");
    if (message == map.end() || !message->is_string())
        throw std::runtime_error("message: not a text");

    ResponseModel model;
    model.status = status->get<bool>();
    model.message = QString::fromStdString(message->get<std::string>());
    const auto data = map.find("data");
    if (data == map.end() || !data->is_object())
        return model;
    const auto id = data->find("id");
    if (id == data->end() || id->is_null())
        model.id = 0;
    else if (id->is_number_integer() &&
             id->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
             id->get<std::int64_t>() <= std::numeric_limits<int>::max())
        model.id = int(id->get<std::int64_t>());
    return model;
}
