#include "app/data/online/data_parser_customers.h"

#include "app/data/online/api_request.h"
#include "app/data/online/list_request.h"
#include "app/data/online/reply_reading.h"
#include "app/models/json_writing.h"

using nlohmann::ordered_json;

QCoro::Task<std::vector<CustomerSearchModel>> DataParser::getCustomersSearch(QString search) {
    const ordered_json params{{"search", replies::text(search)}};
    auto reading = replies::getList<CustomerSearchModel>(endPoints().customers, params);
    co_return co_await std::move(reading);
}

namespace {

struct CreatedId {
    OptInt id;
    static CreatedId fromJson(const reading::Value& json) {
        return {reading::Fields(json).integer("id")};
    }
};

} // namespace

QCoro::Task<std::optional<CustomerSearchModel>> DataParser::addCustomer(QString name,
                                                                        QString phone) {
    const ordered_json body{{"name", replies::text(name)}, {"phone", replies::text(phone)}};
    const pos::ApiReply reply =
        co_await ApiRequest::postRequest(body, endPoints().addCustomer, true);
    const CreatedId created = replies::dataRecord<CreatedId>(reply);
    // A refused customer has no id; handing it out would let a caller select a customer that
    // does not exist.
    if (!created.id)
        co_return std::nullopt;
    CustomerSearchModel customer;
    customer.id = created.id;
    customer.text = name + QStringLiteral(" (") + phone + QStringLiteral(")");
    customer.fName = name;
    customer.phone = phone;
    co_return customer;
}

QCoro::Task<std::vector<CustomerAddressModel>> DataParser::getCustomerAddresses(qint64 userId) {
    const ordered_json params{{"user_id", userId}};
    auto reading = replies::getList<CustomerAddressModel>(endPoints().customerAddresses, params);
    co_return co_await std::move(reading);
}

QCoro::Task<bool> DataParser::addCustomerAddress(QString address, QString contactPersonName,
                                                 QString contactPersonNumber, QString otherPhone,
                                                 double deliveryFee, QString floor, QString house,
                                                 OptText landmark, QString road, qint64 userId,
                                                 AddressExtras extras) {
    const QString fullAddress = landmark.value_or(QString()) + QStringLiteral(" , ") + address;
    const ordered_json body{{"id", nullable(extras.id)},
                            {"user_id", userId},
                            {"contact_person_number", replies::text(contactPersonNumber)},
                            {"otherPhone", replies::text(otherPhone)},
                            {"address", replies::text(fullAddress)},
                            {"lat", nullable(extras.lat)},
                            {"lng", nullable(extras.lng)},
                            {"contact_person_name", replies::text(contactPersonName)},
                            {"floor", replies::text(floor)},
                            {"road", replies::text(road)},
                            {"house", replies::text(house)},
                            {"deliveryFee", deliveryFee}};
    const pos::ApiReply reply =
        co_await ApiRequest::postRequest(body, endPoints().addCustomerAddress, true);
    co_return reply.statusCode == 200;
}

QCoro::Task<> DataParser::deleteCustomerAddress(qint64 id) {
    const ordered_json params{{"id", id}};
    co_await ApiRequest::getRequest(endPoints().deleteAddress, params, true);
}
