#include "fixture.h"

#include "support/core/test_paths.h"

#include <QFile>
#include <nlohmann/json.hpp>

namespace fixture {

nlohmann::json load(const char* name) {
    QFile file(pos::test::sourcePath(QStringLiteral("tests/models/fixtures/")) +
               QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return nlohmann::json::parse(file.readAll().toStdString());
}

nlohmann::json with(nlohmann::json json, const char* path, const char* raw) {
    const nlohmann::json::json_pointer pointer(path);
    if (std::string(raw) == "absent")
        json[pointer.parent_pointer()].erase(pointer.back());
    else
        json[pointer] = nlohmann::json::parse(raw);
    return json;
}

QString text(const nlohmann::ordered_json& json) {
    return QString::fromStdString(json.dump());
}

} // namespace fixture
