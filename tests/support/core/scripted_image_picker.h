#pragma once

#include "platform/core/image_picker.h"

#include <QList>

namespace pos::test {

// Answers every choice with `answer` (none: the user cancels) and records what was asked;
// installed while it lives.
class ScriptedImagePicker final : public pos::ImagePicker {
public:
    ScriptedImagePicker() { install(this); }
    ~ScriptedImagePicker() override { install(nullptr); }

    QCoro::Task<std::optional<QString>> pickImage(pos::ImageRequest request) override {
        requests << request;
        co_return answer;
    }

    std::optional<QString> answer;
    QList<pos::ImageRequest> requests;
};

} // namespace pos::test
