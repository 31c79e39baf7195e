// How a label's text is narrowed to fit its fixed bounds. The oracle tries every scale step from the
// widest down and takes the first at which the text fits, so any search that skips the answer, or
// stops one step off, fails.
#include <QApplication>
#include <QTest>

#include "app/Fonts.h"
#include "ui/layout/Layout.h"
#include "ui/text/TextFit.h"

namespace {

// The widest whole fiftieth, from 1 down to 1/2, at which text laid out as FitText lays it out lies
// within bounds; 1/2 when none does.
qreal WidestFittingScale(const QFont& font, const QString& text, QSize bounds, int flags)
{
    for (int step = 50; step > 25; --step)
        if (TextFits(font, text, QSize(50 * bounds.width() / step, bounds.height()), flags))
            return step / 50.0;
    return 0.5;
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void scaleIsTheWidestStepThatFits_data()
    {
        QTest::addColumn<int>("fontPx");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("bounds");
        // Every label of the window, as drawn.
        for (const TDrawnRow& row : DrawingLayout())
            if (row.Kind == TDrawnKind::Label)
                QTest::newRow(row.Name) << row.FontPx << row.WordWrap
                                        << QString::fromUtf8(row.Text).replace(QLatin1String("&&"), QLatin1String("&"))
                                        << QSize(row.Width, row.Height);
        // Wrapped texts that need each kind of narrowing: none, a step or two, much, and more than
        // the floor allows.
        const QString sentence = QStringLiteral("Перенос из первого разряда в следующий разряд суммы");
        QTest::newRow("wrapped, fits as it is on two lines") << 13 << true << sentence << QSize(300, 32);
        QTest::newRow("wrapped, a step narrower") << 13 << true << sentence << QSize(345, 16);
        QTest::newRow("wrapped, a tenth narrower") << 13 << true << sentence << QSize(320, 16);
        QTest::newRow("wrapped, about three quarters") << 13 << true << sentence << QSize(270, 16);
        QTest::newRow("wrapped, about two thirds") << 13 << true << sentence << QSize(220, 16);
        QTest::newRow("wrapped, beyond the floor") << 13 << true << sentence << QSize(60, 16);
        QTest::newRow("one line, narrower") << 17 << false << sentence << QSize(380, 20);
        QTest::newRow("one line, beyond the floor") << 17 << false << sentence << QSize(100, 20);
    }

    void scaleIsTheWidestStepThatFits()
    {
        QFETCH(int, fontPx);
        QFETCH(bool, wrap);
        QFETCH(QString, text);
        QFETCH(QSize, bounds);
        const QFont font = WindowFont(fontPx);
        const int flags = LabelTextFlags(wrap);
        const TTextFit fit = FitText(font, text, bounds, flags);
        QCOMPARE(fit.Scale, WidestFittingScale(font, text, bounds, flags));
        QVERIFY(fit.LayoutWidth >= bounds.width());
        if (fit.Scale < 1 && fit.Scale > 0.5)
            QVERIFY(TextFits(font, text, QSize(fit.LayoutWidth, bounds.height()), flags));
    }
};

QTEST_MAIN(TextFitTest)

#include "TextFitTest.moc"
