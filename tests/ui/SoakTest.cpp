// Many failures in a row, and texts that are hard to lay out: one box per press, no growth in
// memory, every message quoting its text exactly, and a window that works on afterwards.
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

#include "BoxWatcher.h"
#include "MainFormTest.h"
#include "ui/controls/TButton.h"

namespace {

// Resident set size of this process in KiB.
long ResidentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private:
    TForm1* form = nullptr;

    void ComputeGood()
    {
        Fields(form).SetInputs({"1", "0", "1", "1"});
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    }
    QStringList Outputs() const { return Fields(form).Outputs(); }
    // Presses Compute count times with a bad X1, each box dismissed; returns how many boxes showed.
    std::size_t FailingComputes(int count)
    {
        form->Edit1->setText(QStringLiteral("not a digit"));
        BoxWatcher boxes({}, 0);
        for (int i = 0; i < count; ++i)
            QTest::mouseClick(form->Button1, Qt::LeftButton);
        return boxes.Boxes().size();
    }

private slots:
    void initTestCase()
    {
        form = ShowMainForm(true);
        QVERIFY(form);
    }

    void thousandFailuresThenASuccess()
    {
        QCOMPARE(FailingComputes(1000), std::size_t{1000}); // warms every cache the box uses
        // Freed memory goes back to the system before each reading, so that what is left is what the
        // program still holds, not how the allocator's heap happens to be cut up.
        malloc_trim(0);
        const long before = ResidentKiB();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(FailingComputes(1000), std::size_t{1000});
        const qint64 ms = clock.elapsed();
        malloc_trim(0);
        const long after = ResidentKiB();
        qInfo("1000 failing Computes: %lld ms in all; resident %ld KiB before, %ld KiB after (%+ld KiB)", ms, before,
              after, after - before);
        QVERIFY(before > 0);
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer holds freed memory in quarantine, so the resident size says nothing here;
        // its leak checker reports anything not freed when the test ends.
#else
        // A leak of even a few hundred bytes a press would show as several hundred KiB here.
        QVERIFY2(after - before < 512, qPrintable(QStringLiteral("grew by %1 KiB").arg(after - before)));
#endif

        ComputeGood(); // 01 + 11 = 100
        QCOMPARE(Outputs(), (QStringList{"0", "0", "1", "0", "1"}));
        QTRY_COMPARE(QApplication::focusWidget(), form->Button1);
    }

    void oddTextsAreQuotedExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("100000 characters pasted") << QString(100000, u'7') + u'x';
        QTest::newRow("100000 characters with spaces") << QStringLiteral("1 2 ").repeated(25000);
        QTest::newRow("right-to-left Hebrew") << QStringLiteral("אחד");
        QTest::newRow("right-to-left Arabic with digits") << QStringLiteral("واحد 12");
        QTest::newRow("mixed direction") << QStringLiteral("abc אבג 123 def");
        QTest::newRow("combining characters") << QStringLiteral("1\u0301e\u0301\u0308");
        QTest::newRow("emoji and modifiers") << QStringLiteral("1\U0001F600\U0001F44D\U0001F3FD\U0001F469\u200D\U0001F4BB");
        QTest::newRow("fullwidth digit") << QStringLiteral("\uFF11");
        QTest::newRow("control characters") << QStringLiteral("1\u0007\u001B[31m");
    }

    void oddTextsAreQuotedExactly()
    {
        QFETCH(QString, text);
        QApplication::clipboard()->setText(text);
        form->Edit2->clear();
        QTest::mouseClick(form->Edit2, Qt::LeftButton);
        form->Edit2->paste();
        QCOMPARE(form->Edit2->text(), text);
        form->Edit1->setText(QStringLiteral("1"));

        QElapsedTimer clock;
        clock.start();
        BoxWatcher boxes;
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        const qint64 ms = clock.elapsed();
        qInfo("%lld characters: box shown and dismissed in %lld ms", qlonglong(text.size()), ms);
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(boxes.Boxes().front().text, Invalid(text));
        QCOMPARE(form->Edit2->text(), text);

        ComputeGood();
        QCOMPARE(Outputs(), (QStringList{"0", "0", "1", "0", "1"}));
    }
};

ADDER_TEST_MAIN(SoakTest)

#include "SoakTest.moc"
