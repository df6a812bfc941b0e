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

    // Starts a job and returns its dialog once it shows, with a flag that turns true when the
    // job has ended (and a text naming its failure).
    QPrintDialog* start(pos::DialogPrintService& service, QWidget& window, bool& ended,
                        QString& failure) {
        auto job = [](pos::DialogPrintService& service, bool& ended,
                      QString& failure) -> QCoro::Task<> {
            try {
                co_await service.print(page(), QStringLiteral("Document"));
            } catch (const pos::PrintError& error) {
                failure = QString::fromStdString(error.what());
            }
            ended = true;
        };
        running_ = std::make_unique<QCoro::Task<>>(job(service, ended, failure));
        QPrintDialog* dialog = nullptr;
        QTest::qWaitFor([&] {
            dialog = window.findChild<QPrintDialog*>();
            return dialog && dialog->isVisible();
        });
        return dialog;
    }

    std::unique_ptr<QCoro::Task<>> running_;

private Q_SLOTS:
    void cleanup() { running_.reset(); }

    void cancelled() {
        QWidget window;
        window.show();
        pos::DialogPrintService service(&window);
        bool ended = false;
        QString failure;
        QPrintDialog* dialog = start(service, window, ended, failure);
        QVERIFY(dialog);
        QCOMPARE(dialog->printer()->docName(), QStringLiteral("Document"));
        dialog->reject();
        QTRY_VERIFY(ended);
        QCOMPARE(failure, QString());
        QTRY_VERIFY(!window.findChild<QPrintDialog*>());
    }

    // Printed to a file, the page is the document's: one page, its size and its words.
    void printedToFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        QWidget window;
        window.show();
        pos::DialogPrintService service(&window);
        bool ended = false;
        QString failure;
        QPrintDialog* dialog = start(service, window, ended, failure);
        QVERIFY(dialog);
        // Without a printer installed the dialog offers printing to a PDF file alone.
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(file);
        file->setText(path);
        dialog->accept();
        QTRY_VERIFY(ended);
        QCOMPARE(failure, QString());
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
        QWidget window;
        window.show();
        pos::DialogPrintService service(&window);
        bool ended = false;
        QString failure;
        QPrintDialog* dialog = start(service, window, ended, failure);
        QVERIFY(dialog);
        dialog->findChild<QLineEdit*>(QStringLiteral("filename"))
            ->setText(QStringLiteral("/nonexistent/folder/printed.pdf"));
        dialog->accept();
        QTRY_VERIFY(ended);
        QVERIFY(failure.contains(QStringLiteral("did not take the job")));
    }
};

POS_TEST(DialogPrintServiceTest)
#include "dialog_print_service_test.moc"
