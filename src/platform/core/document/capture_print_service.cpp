#include "platform/core/document/capture_print_service.h"

#include "platform/core/document/pdf_writer.h"
#include "platform/core/installation_settings.h"

#include <QDir>
#include <QSaveFile>

namespace pos {

QString CapturePrintService::nextFile(const QString& directory) {
    int highest = 0;
    const QStringList names =
        QDir(directory).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        bool number = false;
        const int value = name.chopped(4).toInt(&number);
        if (number)
            highest = std::max(highest, value);
    }
    return QDir(directory).filePath(QStringLiteral("%1.pdf").arg(highest + 1, 4, 10, QChar('0')));
}

QCoro::Task<> CapturePrintService::print(document::Page page, QString jobName) {
    const QString directory = installationSettings().printCaptureDir;
    if (!QDir().mkpath(directory))
        throw PrintError("cannot make the print capture folder " + directory.toStdString());
    const QString path = nextFile(directory);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document::pdf(page, jobName)) < 0 ||
        !file.commit())
        throw PrintError("cannot write the printed job to " + path.toStdString() + ": " +
                         file.errorString().toStdString());
    co_return;
}

} // namespace pos
