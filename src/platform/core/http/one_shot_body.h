#pragma once

#include <QByteArray>
#include <QIODevice>

namespace pos::http {

// A request body that can be read exactly once. The network stack cannot rewind it, so it can
// never resend the request on its own (it would resend a POST whose connection was closed after
// the server had read it).
class OneShotBody : public QIODevice {
    Q_OBJECT
public:
    explicit OneShotBody(QByteArray data, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* out, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 position_ = 0;
};

} // namespace pos::http
