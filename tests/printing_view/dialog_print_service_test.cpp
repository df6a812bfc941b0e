#include "platform/core/document/document.h"
#include "platform/core/document/page.h"
#include "platform/ui/dialog_print_service.h"
#include "support/core/pdf_text.h"
#include "support/core/test_registry.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace pos::document;

namespace {

Page page() {
    return layOut(column({text(QStringLiteral("مسلسل: A-5"), 8),
                          text(QStringLiteral("Powered by Morvek https://x.example/"), 8)}),
                  70 / 25.4 * 72, 5 / 25.4 * 72);
}

} // namespace

// The system's print dialog, offscreen: the test answers it as the user would.
class DialogPrintServiceTest : public QObject {
    Q_OBJECT

    // A job started over a main window, and its dialog once it shows.
    struct Job {
        Job()
            : service(&window) {
            window.show();
            running = run(service, ended, failure);
            const bool shown = QTest::qWaitFor([this] {
                dialog = window.findChild<QPrintDialog*>();
                return dialog && dialog->isVisible();
            });
            if (!shown)
                dialog = nullptr;
        }

        static QCoro::Task<> run(pos::DialogPrintService& service, bool& ended, QString& failure) {
            try {
                co_await service.print(page(), QStringLiteral("Document"));
            } catch (const pos::PrintError& error) {
                failure = QString::fromStdString(error.what());
            }
            ended = true;
        }

        // Prints to the PDF file at `path`: without a printer installed, the dialog offers that
        // alone.
        void printTo(const QString& path) {
            dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(path);
            dialog->accept();
        }

        QWidget window;
        pos::DialogPrintService service;
        bool ended = false;
        QString failure;
        QPrintDialog* dialog = nullptr;
        QCoro::Task<> running;
    };

private Q_SLOTS:
    void cancelled() {
        Job job;
        QVERIFY(job.dialog);
        QCOMPARE(job.dialog->printer()->docName(), QStringLiteral("Document"));
        job.dialog->reject();
        QTRY_VERIFY(job.ended);
        QCOMPARE(job.failure, QString());
        QTRY_VERIFY(!job.window.findChild<QPrintDialog*>());
    }

    // Printed to a file, the page is the document's: one page, its size and its words.
    void printedToFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        Job job;
        QVERIFY(job.dialog);
        job.printTo(path);
        QTRY_VERIFY(job.ended);
        QCOMPARE(job.failure, QString());
        QCOMPARE(pos::test::pdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
        // Qt keeps the printer's page in whole points.
        QCOMPARE(pos::test::pdfInfo(path, QStringLiteral("Page size")),
                 QStringLiteral("198 x %1 pts").arg(page().size.height()));
        const QStringList words = pos::test::pdfTokens(path);
        QVERIFY2(words.contains(QStringLiteral("A-5")), qPrintable(words.join(' ')));
        QVERIFY(words.contains(QStringLiteral("https://x.example/")));
    }

    // A printer that does not take the job is a print error, not a silent success.
    void refused() {
        Job job;
        QVERIFY(job.dialog);
        job.printTo(QStringLiteral("/nonexistent/folder/printed.pdf"));
        QTRY_VERIFY(job.ended);
        QVERIFY(job.failure.contains(QStringLiteral("did not take the job")));
    }
};

POS_TEST(DialogPrintServiceTest)
#include "dialog_print_service_test.moc"
