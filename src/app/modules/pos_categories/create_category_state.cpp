#include "app/modules/pos_categories/create_category_state.h"

#include "app/core/functions/dialogs.h"
#include "app/core/functions/media.h"
#include "app/data/online/api_request.h"
#include "app/data/online/category_remote_datasource.h"
#include "app/data/online/end_points.h"
#include "app/data/online/reply_reading.h"
#include "app/models/json_writing.h"
#include "app/modules/pos_categories/category_rows.h"

#include <QDebug>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>

using nlohmann::ordered_json;

namespace {

// The picture's file in standard Base64; none when it cannot be read.
std::optional<QString> base64Of(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromLatin1(file.readAll().toBase64());
}

QString replyText(const pos::ApiReply& reply) {
    return reply.isJson ? QString::fromStdString(reply.data.root().text()) : reply.text();
}

} // namespace

CreateCategoryState::CreateCategoryState(std::optional<CategoryModel> category,
                                         std::function<void()> onSaved,
                                         std::optional<QString> nextCode, QObject* parent)
    : QObject(parent)
    , category_(std::move(category))
    , onSaved_(std::move(onSaved))
    , code_(std::move(nextCode)) {}

QCoro::Task<> CreateCategoryState::getData() {
    QPointer<CreateCategoryState> self(this);
    std::vector<CategoryModel> all;
    try {
        all = co_await CategoryRemoteDatasource().getCategories();
    } catch (const std::exception& error) {
        qWarning() << "the category form could not read the categories:" << error.what();
        if (self)
            renderError(QStringLiteral("تعذر تحميل الأقسام"));
        co_return;
    }
    if (!self)
        co_return;
    mainCategories.clear();
    for (CategoryModel& candidate : all) {
        if (isMainCategory(candidate))
            mainCategories.push_back(std::move(candidate));
    }
    if (category_) {
        name_ = category_->name;
        if (category_->code)
            code_ = category_->code;
        for (const CategoryModel& main : mainCategories) {
            if (main.id && main.id == category_->parentId) {
                parent.set(main);
                break;
            }
        }
        isPos.set(category_->isPos == 1);
        isInventory.set(category_->isInventory == 1);
    }
    isLoading.set(false);
}

QCoro::Task<> CreateCategoryState::storeData() {
    if (saving() || isLoading() || !formKey.validate())
        co_return;
    if (!isPos() && !isInventory()) {
        renderError(QStringLiteral("يجب اختيار عنصر مخزن او عنصر نقطة شراء"));
        co_return;
    }
    std::optional<QString> picture;
    if (image()) {
        picture = base64Of(*image());
        if (!picture) {
            renderError(QStringLiteral("تعذر قراءة الصورة"));
            co_return;
        }
    }
    const ordered_json body{
        {"code", nullable(code_)},
        {"name", nullable(name_)},
        {"image", nullable(picture)},
        {"is_pos", replies::flag(isPos())},
        {"is_inventory", replies::flag(isInventory())},
        {"parent_id", parent() && parent()->id ? *parent()->id : 0},
    };
    QPointer<CreateCategoryState> self(this);
    saving.set(true);
    auto done = qScopeGuard([self] {
        if (self)
            self->saving.set(false);
    });
    std::optional<bool> stored;
    QString text;
    try {
        const QString path = endPoints().categories;
        pos::ApiReply reply;
        const QString own =
            path + QLatin1Char('/') + QString::number(category_ ? category_->id.value_or(0) : 0);
        if (category_ && category_->id)
            reply = co_await ApiRequest::putRequest(body, own);
        else
            reply = co_await ApiRequest::postRequest(body, path, true);
        replies::debugBody("storing a category", reply);
        stored = replies::requiredBoolean(reply);
        text = replyText(reply);
    } catch (const std::exception& error) {
        qWarning() << "storing a category failed:" << error.what();
    }
    if (!self)
        co_return;
    if (!stored) {
        renderError(QStringLiteral("حدث خطأ ما"));
        co_return;
    }
    if (!*stored) {
        renderError(QStringLiteral("حدث خطأ ما, ") + text);
        co_return;
    }
    if (onSaved_)
        onSaved_();
    if (self)
        Q_EMIT self->saved();
}

QCoro::Task<> CreateCategoryState::pickImage() {
    QPointer<CreateCategoryState> self(this);
    std::optional<QString> picked = co_await Media().galleryImage();
    if (self)
        image.set(std::move(picked));
}
