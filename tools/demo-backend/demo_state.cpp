#include "demo_state.h"

#include <QRandomGenerator>

std::string DemoState::issueToken() {
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    const std::string token =
        QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex().toStdString();
    tokens_.insert(token);
    return token;
}

bool DemoState::isSignedIn(const pos::http::HttpRequest& request) const {
    const QByteArray header = request.header("Authorization");
    return header.startsWith("Bearer ") && tokens_.count(header.mid(7).toStdString()) > 0;
}
