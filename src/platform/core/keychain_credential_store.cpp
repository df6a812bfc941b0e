#include "platform/core/keychain_credential_store.h"

#include <QDebug>
#include <memory>
#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

namespace pos {
namespace {

// The job stays ours until its finished() has been delivered to the coroutine; it is deleted
// from the event loop, never inside its own signal.
struct LaterDeleter {
    void operator()(QKeychain::Job* job) const { job->deleteLater(); }
};

template <typename JobT> std::unique_ptr<JobT, LaterDeleter> makeJob(const QString& service) {
    std::unique_ptr<JobT, LaterDeleter> job(new JobT(service));
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    return job;
}

// Runs a prepared job and tells whether it succeeded. The error is reported without the key's
// value; a missing entry is the caller's to judge.
QCoro::Task<QKeychain::Error> run(QKeychain::Job* job) {
    auto finished = qCoro(job, &QKeychain::Job::finished);
    job->start();
    co_await std::move(finished);
    const auto error = job->error();
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound)
        qWarning("credential store: %s", qPrintable(job->errorString()));
    co_return error;
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service)
    : service_(std::move(service)) {}

QCoro::Task<std::optional<QString>> KeychainCredentialStore::read(QString key) {
    auto job = makeJob<QKeychain::ReadPasswordJob>(service_);
    job->setKey(key);
    if (co_await run(job.get()) != QKeychain::NoError)
        co_return std::nullopt;
    co_return job->textData();
}

QCoro::Task<bool> KeychainCredentialStore::write(QString key, QString secret) {
    auto job = makeJob<QKeychain::WritePasswordJob>(service_);
    job->setKey(key);
    job->setTextData(secret);
    co_return co_await run(job.get()) == QKeychain::NoError;
}

QCoro::Task<bool> KeychainCredentialStore::remove(QString key) {
    auto job = makeJob<QKeychain::DeletePasswordJob>(service_);
    job->setKey(key);
    const auto error = co_await run(job.get());
    co_return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

} // namespace pos
