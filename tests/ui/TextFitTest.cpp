// How a label's text is narrowed to fit its fixed bounds: the fit found lies within the bounds, and
// one step wider would not, so a fit that narrows a text more than it needs, or not enough, fails.
#include <QApplication>
#include <QTest>

#include "platform/Fonts.h"
#include "ui/layout/Layout.h"
#include "ui/text/TextFit.h"

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ChooseWindowFace(); }

    void scaleIsTheWidestStepThatFits_data()
    {
        QTest::addColumn<int>("fontPx");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("bounds");
        // Every label of the window, as drawn.
        for (const TDrawnRow& row : kDrawing)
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
        QTest::newRow("one line, just above the floor") << 17 << false << sentence << QSize(215, 20);
        QTest::newRow("one line, lower than the font") << 17 << false << sentence << QSize(380, 8);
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
        QVERIFY(fit.Scale <= 1 && fit.Scale >= 0.5);
        QCOMPARE(qRound(fit.Scale * 50) / 50.0, fit.Scale); // a whole fiftieth
        QVERIFY(fit.LayoutWidth >= bounds.width());
        // Drawn at the fit, the text lies within the bounds (beyond the floor it may not)...
        const bool fits = TextFits(font, text, QSize(fit.LayoutWidth, bounds.height()), flags);
        QVERIFY(fits || fit.Scale == 0.5);
        // ...and one step wider it would not.
        if (fit.Scale < 1) {
            const int wider = qRound(fit.Scale * 50) + 1;
            QVERIFY(!TextFits(font, text, QSize(50 * bounds.width() / wider, bounds.height()), flags));
        }
    }
};

QTEST_MAIN(TextFitTest)

#include "TextFitTest.moc"
