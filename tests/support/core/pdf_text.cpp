#include "support/core/pdf_text.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace pos::test {
namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString pdfText(const QString& path) {
    QString text = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (QChar& c : text)
        if (c.unicode() >= 0x202A && c.unicode() <= 0x202E)
            c = QLatin1Char(' ');
    return text.normalized(QString::NormalizationForm_KC);
}

QStringList pdfTokens(const QString& path) {
    return pdfText(path).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QString pdfInfo(const QString& path, const QString& key) {
    const QStringList lines = run(QStringLiteral("pdfinfo"), {path}).split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

QStringList pdfFonts(const QString& path) {
    QStringList rows = run(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'));
    // The heading and its underline.
    rows = rows.mid(2);
    rows.removeAll(QString());
    return rows;
}

bool renderPdfPage(const QString& path, int dpi, const QString& png) {
    QString stem = png;
    stem.chop(4);
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                   QStringLiteral("-png"), QStringLiteral("-singlefile"), path, stem});
    return process.waitForFinished(30000) && process.exitCode() == 0 && QFile::exists(png);
}

} // namespace pos::test
