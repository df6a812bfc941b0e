#include "demo_state.h"

#include <QRandomGenerator>

std::string DemoState::issueToken(const std::string& email) {
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    const std::string token =
        QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex().toStdString();
    tokens_[token] = email;
    return token;
}

bool DemoState::isSignedIn(const pos::http::HttpRequest& request) const {
    const QByteArray header = request.header("Authorization");
    return header.startsWith("Bearer ") && tokens_.count(header.mid(7).toStdString()) > 0;
}

std::string DemoState::accountOf(const pos::http::HttpRequest& request) const {
    const QByteArray header = request.header("Authorization");
    if (!header.startsWith("Bearer "))
        return {};
    const auto found = tokens_.find(header.mid(7).toStdString());
    return found == tokens_.end() ? std::string() : found->second;
}
